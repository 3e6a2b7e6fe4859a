<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>Modifications suggérées</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (appliqué)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>Appliquer la modification ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>Donnez votre avis (facultatif)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>Les commentaires sont anonymes</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>Astuce : mettez à jour votre contexte ci-dessus pour aider le coach à mieux comprendre vos objectifs.</translation>
    </message>
</context>
<context>
    <name>AICoachReport</name>
    <message>
        <source>AI Coach v%1</source>
        <translation>Coach IA v%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>Coach de concentration IA</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Appliqué : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>Envoi des données...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analyse en cours...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Générer le rapport</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ Modifier le contexte</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ Ajouter un contexte</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ Modifier le contexte</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ Ajouter un contexte</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>p. ex. Je travaille à domicile, mon objectif est de réduire les réseaux sociaux, j'utilise deux écrans... Pour suivre séparément vos appareils personnels, ajoutez : PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1Avancé</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>Inclure les plans (recommandé)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Incluez vos plans Zelmora dans les rapports pour que le Coach IA puisse évaluer leur efficacité. Recommandé pour obtenir les conseils les plus concrets.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>Masquer les noms d'applis, de sites &amp; d'appareils</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>Si activé, seuls les nombres d'utilisations sont partagés : les noms précis des applis, sites web et appareils ne figurent pas dans vos rapports. Cela renforce la confidentialité mais réduit le niveau de détail. Non recommandé.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>%1 / %2 rapports utilisés aujourd'hui</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Sûr ?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>Contexte : %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>Envoi de vos données d'activité... Veuillez patienter.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>Sélectionnez une période ci-dessus et cliquez sur « Générer le rapport » pour obtenir des conseils de concentration personnalisés.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>Astuce : utilisez « Ajouter un contexte » pour parler au coach de vos objectifs ou de votre environnement de travail et obtenir des conseils plus pertinents.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>Merci pour votre avis !</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>Aidez le coach à comprendre vos objectifs</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>Définir le contexte</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>Les rapports sont plus utiles lorsque le coach sait ce que vous cherchez à accomplir. Voulez-vous définir votre contexte maintenant ?

Par exemple : vos objectifs, votre environnement de travail, ce que vous voulez bloquer ou limiter.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>La gestion des partenaires de confiance est verrouillée.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>Actif dans &lt; 1 heure</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>Actif dans %n heure</numerusform>
            <numerusform>Actif dans %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - arrêtez tous les plans pour activer immédiatement</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmé</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>Partenaires de confiance</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>Ajoutez des partenaires de confiance qui recevront des codes de déverrouillage lorsque vous essayez d'arrêter ou de modifier vos plans. Une fois qu'un partenaire a confirmé, lui seul peut se retirer.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>Remarque : les partenaires ajoutés pendant que des plans sont en cours ne seront actifs qu'après un délai de 24 heures.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>La gestion des partenaires de confiance est verrouillée.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Ajouter un partenaire de confiance</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>E-mail du partenaire</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>Déverrouiller les partenaires de confiance</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>Verrouiller les partenaires de confiance</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>Arrêtez tous les plans pour déverrouiller</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>Vos plans étant en cours, ce partenaire ne sera actif que 24 heures après sa confirmation.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>Ce partenaire sera actif dès sa confirmation.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>Partenaire supprimé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>Vous ne pourrez plus ajouter ni supprimer de partenaires de confiance tant que tous vos plans ne seront pas arrêtés.

Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>Invitation envoyée à %1. Demandez-lui de consulter ses e-mails et de cliquer sur le lien de confirmation.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>Impossible d'ajouter le partenaire : %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>Choisir le type</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Limite atteinte</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>Par sécurité, ajoutez au maximum %1 éléments à la fois.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>Activer le Coach de concentration IA</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>Oui, activer</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>Recevez un rapport personnalisé généré par IA sur vos habitudes numériques, basé sur vos vraies données d'activité.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>Votre Coach IA va :
• Montrer précisément où passe votre temps d'écran chaque jour
• Repérer des tendances qui vous échappent : nuits tardives, surmenage, changements de contexte
• Analyser vos habitudes de pause et signaler les sessions marathon
• Évaluer vos plans Zelmora : vos limites fonctionnent-elles ou sont-elles contournées ?
• Recommander des plans précis pour récupérer les heures perdues</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>Veuillez d'abord vous connecter pour utiliser le Coach IA.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>Cela nécessite la collecte de données d'utilisation anonymes. Vos données sont stockées sous un jeton aléatoire et ne peuvent pas être reliées à vous. Vous pouvez désactiver cette option ou supprimer vos données à tout moment dans les Paramètres.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>Jeton vide reçu du proxy d'anonymisation</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>Échec de l'envoi et aucun jeton en cache. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>Échec de la requête. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>Impossible d'obtenir un jeton anonyme</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>Index d'action non valide</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>Déjà appliqué</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>L'action n'a pas de nom de plan</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>Les rapports de coaching nécessitent votre accord pour partager des données anonymes. Activez le partage dans les paramètres du coach pour en demander un.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>Limite quotidienne atteinte (%1 rapports par jour). Réessayez demain.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>Analyse de vos données d'activité... Cela peut prendre quelques minutes, mais l'attente en vaut la peine !</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>Réponse inattendue du serveur</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>La génération du rapport a expiré. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>Votre rapport est toujours en préparation...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>On y est presque... dernières finitions !</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>Connexion au serveur perdue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>Échec de la génération du rapport. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>Avis indisponible pour ce rapport.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>« %1 » est trop large pour la liste autorisée : il autoriserait presque tout.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>« %1 » figure déjà dans cette liste.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>Élément non ajouté</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>Ajout rapide à la liste de blocage</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>Ajout rapide à la liste autorisée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>Saisir la valeur de l'élément</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>Ajouter un exécutable</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>Ajouter un nom de processus</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>Saisir le nom du processus</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>Ajouter un titre de fenêtre</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>Saisir le titre de la fenêtre</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>Ajouter un nom d'application</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>Saisir le nom de l'application</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>Processus en cours</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Applis installées</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Fenêtres ouvertes</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Ajouter les vôtres</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nom de l'application</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Chemin du processus</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe de fenêtre</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>Saisissez les applis ici (une par ligne). Astuce : utilisez l'assistant </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> pour savoir quoi saisir (voir l'Aide)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1 : certaines applis</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1 : toutes les applis</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Ajouter une appli</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Forcer l'arrêt</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>Saisir le nom du processus</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>Saisir le titre de la fenêtre</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nom de l'application</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>Saisir le nom de l'application</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>Demande envoyée à 1 partenaire.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>Demande envoyée à %n partenaire.</numerusform>
            <numerusform>Demande envoyée à %n partenaires.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 partenaire est encore dans sa période d'activation de 24 heures.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n partenaire est encore dans sa période d'activation de 24 heures.</numerusform>
            <numerusform>%n partenaires sont encore dans leur période d'activation de 24 heures.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>Ils peuvent approuver par e-mail ou vous donner le code ci-dessous.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>Approuvé avec délai - les modifications s'appliqueront à %1</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>Demande refusée</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>Code incorrect, ou cette demande a déjà été traitée.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 a approuvé votre demande.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>Votre demande a été approuvée.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 a refusé votre demande.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Votre demande a été refusée.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motif : %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>Demande refusée : %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Demander l'accord du partenaire</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Saisissez ces %1 caractères sans erreur :</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Saisissez ces %1 caractères :</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>Demande de mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Attendez son accord ou saisissez le code qu'il vous fournit :</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Demande envoyée</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Saisir ici</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>Ajoutez un partenaire de confiance dans les Paramètres</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Trop de mots de passe incorrects. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Impossible d'envoyer la demande : %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>Accord du partenaire requis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>Attendez son accord ou saisissez le code qu'il vous fournit.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Demander l'accord du partenaire</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>Ou saisissez le code de votre partenaire :</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Saisir le code ici</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Échec de l'envoi de la demande : %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>Ajoutez un partenaire de confiance dans les Paramètres pour obtenir une réponse plus rapide.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>Votre demande d'arrêt a été approuvée. Les plans sélectionnés ont été arrêtés.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Demande approuvée</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>Code accepté. Les plans sélectionnés ont été arrêtés.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>Votre demande a été refusée.

Motif : %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Votre demande a été refusée.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Demande refusée</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>Supprimer la pause</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>Ajouter une pause</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Pause %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>Activer le navigateur sous la souris</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>Toute fenêtre de navigateur passera au premier plan lorsque vous la survolez avec la souris. Peut améliorer la détection des URL.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>Toujours détecter les sites très populaires par leur titre</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>Pour les sites très populaires, toujours les détecter par leur titre. (Recommandé)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>Détecter les sites populaires par leur titre si l'URL manque</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>Pour les sites populaires, les détecter par leur titre si le navigateur ne renvoie pas l'URL.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>Mettre en cache le titre/l'URL des sites récents</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>Mettre en cache le titre/l'URL des sites récemment visités. Peut améliorer la détection des URL.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>Inclure les URL vides lors du blocage de tous les sites</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>Si tous les sites sont bloqués et que l'URL n'est pas obtenue, bloquer le site quand même.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquer le navigateur si le blocage du site échoue &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>Bloquer le navigateur s'il ne ferme pas le site sur commande. À utiliser avec prudence ! Risque de perte de travail.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Recharger l'onglet si l'URL n'est pas obtenue &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>Recharger l'onglet du navigateur s'il ne renvoie pas d'URL. Plus sûr que de bloquer le navigateur, mais à utiliser avec prudence ! Risque de perte de travail.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquer le navigateur si l'URL n'est pas obtenue &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>Bloquer le navigateur s'il ne renvoie pas d'URL. À utiliser avec prudence ! Risque de perte de travail.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquer le navigateur sans l'extension &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>Bloquer le navigateur si l'extension n'est pas installée ou activée. À utiliser avec prudence ! Risque de perte de travail.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquer le navigateur sans accès à l'accessibilité &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>Bloquer tous les navigateurs lorsque l'autorisation d'accessibilité est retirée. Les navigateurs restent bloqués jusqu'à ce que l'autorisation soit rétablie dans les Réglages système.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquer le navigateur s'il est renommé &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>Bloquer la fenêtre du navigateur si elle a été renommée. À utiliser avec prudence ! Risque de perte de travail.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquer les fenêtres de navigateur secondaires &lt;i&gt;(Attention !)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>N'autorise qu'UNE seule fenêtre de navigateur à la fois. Les fenêtres secondaires du même processus de navigateur seront fermées. À utiliser avec prudence ! Risque de perte de travail.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>Extensions de navigateur</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>Cliquez pour installer : </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Installer notre extension pour Chrome.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Installer notre extension pour Firefox.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>Sans l'extension, l'Activité compte le temps passé dans un navigateur sous le site indiqué par le titre de sa fenêtre, ou à défaut sous le navigateur lui-même. Avec l'extension, chaque page est comptée sous sa propre adresse.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>Ce plan bloque tout Internet !</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>Ce plan bloque tous les réseaux sociaux pendant 1 heure à son démarrage.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>Ce plan autorise 5 minutes d'actualités par heure.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>Ce plan vous aide à consulter vos e-mails moins souvent.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>Utilisez ce plan pour vous concentrer sur votre travail par courtes périodes avec la technique Pomodoro !</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>Ce plan bloque tous les sites pour adultes 24 h/24, 7 j/7.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>Ce plan bloque tous les jeux Steam</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>Ce plan vous empêche d'utiliser votre ordinateur à partir de 21 h chaque soir.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>Ce plan vous accorde une pause de 5 minutes par heure de travail.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>Changer le type de plan</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>Changer le mode de temps</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, mais la modification n'a pas pu être enregistrée : impossible d'écrire settings.ini.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>Aucun nom de plan indiqué</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>Plan introuvable : %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time n'est pris en charge que pour les plans Minuteur rapide (le plan « %1 » est de type %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart n'est pris en charge que pour les plans Minuteur rapide (le plan « %1 » est de type %2). Utilisez plutôt --start/--stop.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>La durée doit être d'au plus %1 minutes.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>Impossible de démarrer le plan « %1 »</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>Plan « %1 » démarré</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>Le plan « %1 » est déjà actif</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>Le plan « %1 » est déjà arrêté</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>Impossible d'arrêter le plan « %1 » : il a une protection imposée et ne peut être arrêté d'aucune manière avant son expiration.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>Impossible d'arrêter le plan « %1 » : il a une protection par caractères aléatoires et ne peut pas être arrêté en ligne de commande.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>Mot de passe incorrect pour le plan « %1 ».</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>Impossible d'arrêter le plan « %1 »</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>Plan « %1 » arrêté</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>La durée doit être supérieure au temps restant actuel (%1:%2).</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>Plan « %1 » prolongé (%2 min)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Commande inconnue : %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>Le plan « %1 » est protégé par mot de passe. Utilisez : %2 --stop "%1" --password "votre_mot_de_passe"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>Trop de mots de passe incorrects pour le plan « %1 ». Réessayez dans %2 s.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>Le cloud n'a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>Le compte cloud n'est pas configuré.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>Vous devez être connecté.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>Les partenaires de confiance nécessitent votre propre compte. Veuillez vous connecter.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>Durée de travail</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Durée de pause</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>Délai de démarrage</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>Limite de suspensions</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>Délai minimal avant suspension</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>Limite de pauses passées</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Protection active</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>Protection de suspension</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>Protection pour passer la pause</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>Type de blocage</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>Type de règle</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>Sites web bloqués</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>Applications bloquées</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Planning : %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>Créer un nouveau plan : « %1 »</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>État : Désactivé (vous pourrez l'activer après vérification)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Planning :</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>Protection : Aléatoire (par défaut)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>premier rapport</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>↓ %1% depuis %2 (%3 h/jour → %4 h/jour)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>Aucun changement depuis %1 (%2 h/jour)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>↑ %1% depuis %2 (%3 h/jour → %4 h/jour)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>dernier rapport</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | ↓ %1% par rapport à %2</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | ↑ %1% par rapport à %2</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | %1 rapports sur la période</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> et </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>Généré le %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>Concentration au travail</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Bloquer les distractions pendant les heures de travail</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limiter les réseaux sociaux</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limiter le temps passé sur les réseaux sociaux</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Bloquer le contenu pour adultes</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>Bloquer le contenu pour adultes et NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Pauses écran</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Faire des pauses régulières loin de l'écran</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Détox numérique</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Bloquer toutes les distractions pour une concentration profonde</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limiter les jeux</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>Limiter le temps passé à jouer</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>Blocages personnalisés</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>Sites personnalisés ajoutés lors de la configuration</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>Verrouillage total</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>Pause écran</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>Rappels en douceur</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>Ferme mais flexible</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>Toujours actif (24h/24, 7j/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Semaine 9h-17h</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>Horaires personnalisés</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>À la demande</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>Le fichier de mise à jour a été supprimé. Redémarrez l'application pour effectuer la mise à jour.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>La mise à jour téléchargée n'a pas passé la vérification et a été supprimée.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>Mise à jour annulée par l'utilisateur ou échec de l'authentification.</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>Saisir le mot de passe actuel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>Cliquez sur la date de fin</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>Cliquez sur la date de début</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>the calendar's month and year, as a date format</comment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>DeviceSync</name>
    <message>
        <source>All devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>Cet appareil uniquement</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (cet appareil)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n appareil</numerusform><numerusform>%n appareils</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>Assistant %1</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nom de l'application :</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>Nom du processus :</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>Chemin du processus :</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>Titre de la fenêtre :</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>Classe de fenêtre :</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>Signature du programme :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>Emplacement du dossier :</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Actif :</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nom de l'application</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n fenêtre)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n fenêtres)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>Actif : %1 min</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>Inactif : %1 min</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>Actif aujourd'hui : %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>Accord du partenaire requis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>Vos partenaires de confiance doivent approuver ces modifications :</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>Pourquoi voulez-vous effectuer ces modifications ?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>Demander l'accord des partenaires</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>Code d'approbation :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Annuler la demande</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>Les codes d'arrêt d'urgence ne sont pas configurés pour cette installation.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(Cliquez n'importe où pour fermer ce message)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>Voulez-vous ajouter du temps pour le plan :</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>Prêt pour une pause ? Définissez la durée pour le plan :</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>Prêt à vous concentrer ? Définissez la durée pour le plan :</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Délai avant %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>Démarrer à l'ouverture de session</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Utilisateur actuel</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>Choisissez si %1 démarre avec votre ordinateur</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>Cette modification n'est pas autorisée lorsque des plans sont activés.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Mot de passe principal</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>Le nombre de caractères aléatoires à saisir pour accéder à Zelmora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>Les mots de passe correspondent</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caractères aléatoires</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>Si un mot de passe principal est défini, %1 le demandera avant d'autoriser l'accès à l'écran principal.
(Recommandé pour un usage professionnel ou le contrôle parental)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>« Démarrer réduit » est obligatoire avec un mot de passe principal.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>Si activé, %1 démarre masqué. Cliquez sur l'icône de la zone de notification pour l'afficher.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>Choisissez la taille du texte. Les modifications seront appliquées après le redémarrage de l'application</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>Choisissez la langue de l'application. Les modifications seront appliquées après le redémarrage de l'application</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>Si activé, %1 utilise des couleurs plus sombres pour l'interface afin de réduire la fatigue oculaire.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Canal de mise à jour</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>Mises à jour recommandées uniquement</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>Toutes les mises à jour dès leur sortie</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>Journalisation : activée</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>Rechercher une mise à jour maintenant</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>Journal des modifications</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>Ouvrir le journal des modifications</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>Méthode de mise à jour</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>Début de semaine</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>Choisissez le jour qui commence la semaine pour les plannings, les statistiques et les réinitialisations hebdomadaires.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>Décalage du jour suivant (heures)</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>Choisissez le décalage en heures après minuit pour réinitialiser les plans et les statistiques (4h par défaut).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>Sauvegarder les paramètres chaque jour</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>Vos paramètres seront sauvegardés dans votre profil utilisateur, sous Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>Utiliser le format 24 heures</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>Utiliser ou non le format 24 heures. Si désactivé, AM/PM sera utilisé lorsque c'est possible.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>Les modifications de la taille du texte seront appliquées après le redémarrage de l'application.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>Les modifications de la langue seront appliquées après le redémarrage de l'application</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Mise à jour disponible : %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>Choisissez si %1 vous demande avant d'installer les mises à jour ou les installe automatiquement.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>Choisir les plans à importer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>Sélectionnez un ou plusieurs plans à importer.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>Plans standard</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>Plans de la communauté</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>Désolé, vous avez déjà utilisé ce code.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>Désolé, ce code n'est pas valide ou a expiré.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Ancien code d'arrêt (hors ligne)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>Vous pouvez transmettre votre code de demande d'arrêt au support Zelmora. Merci de nous laisser le temps d'examiner votre demande. Si elle est approuvée, vous recevrez un code d'arrêt.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>Code de demande d'arrêt :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Code d'arrêt :</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>Il reste %1 cette heure-ci</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>Il reste %1 aujourd'hui</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>Il reste %1 cette semaine</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>Il reste %1 sur ce jour</numerusform>
            <numerusform>Il reste %1 sur ces %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>Il reste %1 cette semaine</numerusform>
            <numerusform>Il reste %1 sur ces %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>Il reste %1 ce mois-ci</numerusform>
            <numerusform>Il reste %1 sur ces %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>Il reste %1 sur cette période de %2</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>Il reste %1 sur cette limite</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>Encore %1 pour l'objectif de l'heure</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>Encore %1 pour l'objectif du jour</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>Encore %1 pour l'objectif de la semaine</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>Encore %1 pour l'objectif de ce jour</numerusform>
            <numerusform>Encore %1 pour l'objectif de ces %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>Encore %1 pour l'objectif de cette semaine</numerusform>
            <numerusform>Encore %1 pour l'objectif de ces %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>Encore %1 pour l'objectif de ce mois</numerusform>
            <numerusform>Encore %1 pour l'objectif de ces %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>Encore %1 pour l'objectif de cette période de %2</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>Encore %1 pour cet objectif</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>%1 d'utilisation par jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%1 d'utilisation par jour</numerusform>
            <numerusform>%1 d'utilisation tous les %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%1 d'utilisation par semaine</numerusform>
            <numerusform>%1 d'utilisation toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%1 d'utilisation par mois</numerusform>
            <numerusform>%1 d'utilisation tous les %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%1 d'utilisation par %2</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>%1 d'utilisation au total</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>Objectif de %1 par jour</numerusform>
            <numerusform>Objectif de %1 tous les %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>Objectif de %1 par semaine</numerusform>
            <numerusform>Objectif de %1 toutes les %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>Objectif de %1 par mois</numerusform>
            <numerusform>Objectif de %1 tous les %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>Objectif de %1 par %2</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>Objectif de %1 au total</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>Plus de temps restant cette heure-ci</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>Plus de temps restant aujourd'hui</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>Plus de temps restant cette semaine</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>Plus de temps restant sur ce jour</numerusform>
            <numerusform>Plus de temps restant sur ces %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>Plus de temps restant cette semaine</numerusform>
            <numerusform>Plus de temps restant sur ces %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>Plus de temps restant ce mois-ci</numerusform>
            <numerusform>Plus de temps restant sur ces %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>Plus de temps restant sur cette période de %1</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>Plus de temps restant sur cette limite</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>Objectif de l'heure atteint</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>Objectif du jour atteint</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>Objectif de la semaine atteint</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>Objectif atteint pour ce jour</numerusform>
            <numerusform>Objectif atteint pour ces %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>Objectif atteint pour cette semaine</numerusform>
            <numerusform>Objectif atteint pour ces %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>Objectif atteint pour ce mois</numerusform>
            <numerusform>Objectif atteint pour ces %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>Objectif atteint pour cette période de %1</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>Objectif fixé atteint</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>Saisir le nom de la liste</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>La liste « %1 » existe déjà</translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation>Connexion indisponible.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>État : OK</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>Connecté en tant que : %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>Cette fenêtre se fermera automatiquement.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>Échec de l'authentification unique !</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motif : %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Nom d'utilisateur Windows : %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>E-mail Windows : %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>Veuillez communiquer les informations ci-dessus à votre &lt;b&gt;administrateur système&lt;/b&gt; pour obtenir de l'aide.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>Cliquez sur OK pour fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>Authentification unique en attente</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>Nom d'utilisateur : %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail : %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>Connexion en cours...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - Restez concentré et productif</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>Démarrer un plan par nom ou UUID</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>Arrêter un plan par nom ou UUID</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>Démarrer un plan, ou prolonger sa durée s'il est déjà actif, par nom ou UUID</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>Durée en minutes (pour --start ou --restart)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>Lister tous les plans avec leur état</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>Mot de passe des plans protégés</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>Interne : lancé par le programme de mise à jour</translation>
    </message>
    <message>
        <source>There are no plans.</source>
        <translation>Aucun plan.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nom du plan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 s'utilise avec %2.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>Impossible de se déconnecter en mode de connexion automatique !
Connecté en tant que : %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Se déconnecter ?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>Connecté en tant que : %1
Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Docs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>Position des notifications générales</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Position à l'écran des notifications Zelmora</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>Position des notifications du Coach IA</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>Choisissez où les notifications des rapports du Coach IA apparaissent à l'écran</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer des sons</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>Jouer des sons lorsque les plans sont démarrés, arrêtés, suspendus, etc.</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>Notifications de blocage</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>Afficher un message lorsqu'un élément a été bloqué, et pourquoi</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>Heures calmes</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>Couper les sons de notification pendant les heures calmes</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>Début des heures calmes</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>Fin des heures calmes</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>Intervalle fixe : seuil normal/bas</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>Seuil entre les notifications de temps normal et de temps bas (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>Intervalle fixe : notifier toutes les (normal)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>Fréquence d'affichage des notifications au-dessus du seuil (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>Intervalle fixe : notifier toutes les (bas)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>Fréquence d'affichage de la notification sous le seuil (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>Alerte de temps d'écran quotidien</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>Afficher une notification lorsque le temps d'écran quotidien dépasse le seuil</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>Seuil en semaine (heures)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>Alerter après ce nombre d'heures de temps d'écran en semaine (lun-ven)</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>Seuil le week-end (heures)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>Alerter après ce nombre d'heures de temps d'écran le week-end (sam-dim)</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>Que voulez-vous accomplir ?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>Quel niveau de rigueur ?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>Quand le blocage doit-il s'appliquer ?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>Tout est prêt !</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>Bienvenue dans %1 - configurons tout pour vous</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>Veuillez sélectionner au moins un objectif</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Ignorer la configuration</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>Créer les plans</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>Dérogation du partenaire (requise)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>Dérogation du partenaire</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>Autoriser un partenaire de confiance à lever cette protection</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Demander l'accord du partenaire</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Saisissez ces %1 caractères sans erreur :</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Saisissez ces %1 caractères :</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Demande envoyée</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Attendez son accord ou saisissez le code qu'il vous fournit :</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Saisir ici</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>Suspendre pendant :</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Ajouter un partenaire de confiance</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Vous avez déjà une demande en attente pour ce plan. Créer une nouvelle demande annulera la demande existante.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>Suspendre le plan « %1 »</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>Modifier la liste autorisée du plan « %1 »</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>Modifier le plan « %1 »</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>Arrêter le plan « %1 »</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Trop de mots de passe incorrects. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>Les caractères ne correspondent pas.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Impossible d'envoyer la demande : %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>Approbation en attente</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Demande approuvée</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Demande refusée</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>Code accepté.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>Ce plan comporte des modifications en attente d'approbation par un partenaire de confiance.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>Saisissez le code du partenaire, ou attendez son accord :</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Saisir le code ici</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Annuler la demande</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (copie)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>Votre plan a une protection imposée. Demandez à votre partenaire de confiance d'approuver le saut de cette pause.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>Votre plan a une protection imposée. Demandez à votre partenaire de confiance d'approuver le report de cette pause.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>Votre plan a une protection imposée. Demandez à votre partenaire de confiance d'approuver l'arrêt de ce plan.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>Passer la pause</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Prolonger</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>Arrêter le plan</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Demander un code d'arrêt</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>Reporter ou passer ?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>Passer ?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>Reporter ?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>Voulez-vous reporter ou passer la pause ?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>Voulez-vous passer la pause ?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>Voulez-vous reporter la pause ?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>Définir la durée du report</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>Définir la durée du report :</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>Arrêter le plan ?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>Voulez-vous vraiment arrêter ce plan ? Le plan sera entièrement désactivé.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Vous avez déjà une demande en attente pour ce plan. Créer une nouvelle demande annulera la demande existante.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>En attente de l'utilisateur</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>Faites une pause !</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>Vous pourrez reprendre le travail dans %1.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>Possibilité de passer dans %1</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(Bougez la souris pour continuer)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>Confirmer l'action</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>Informations du plan</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nom du plan</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>Saisissez le nom de votre plan ici</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Un plan portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>Le nom du plan ne peut pas être modifié tant que le plan est activé et que vous avez des partenaires de confiance.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>Saisissez une description ici</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Changement d'état</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>Utilisation de l'objectif de temps</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>Utilisation de la limite de temps</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>Début imminent</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>Fin imminente</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>Intervalles fixes</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Afficher le minuteur</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>Délai d'inactivité</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>Synchroniser avec les appareils :</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>Mode punition (sites web)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Après des blocages répétés, vous serez puni : PAS d'Internet (avec votre méthode de blocage des applis). Attention ! Vous risquez de perdre votre travail !</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>Mode punition (applications)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Après des blocages répétés, vous serez puni : PAS d'applis (avec votre méthode de blocage des applis). Attention ! Vous risquez de perdre votre travail !</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>Nombre de blocages</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>Fenêtre de récidive (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>Durée de la punition (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>Alerte de temps d'écran</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>Vous êtes devant l'écran depuis %1 h %2 min aujourd'hui.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>Fin du pomodoro dans 30 s</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>La session se termine dans %1.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>La session se termine dans 30 s.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>Pause dans 1 minute.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>Pause dans 5 minutes.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>5 min d'utilisation restantes</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>1 min d'utilisation restante</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>30 s d'utilisation restantes</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>10 s d'utilisation restantes</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>5 min restantes pour l'objectif</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>Objectif démarré !</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>Objectif atteint !</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>Lancement démarré
%1 autorisé</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>Lancement terminé
%1 de pause</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>Pause terminée</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>Limite de temps réinitialisée à %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>Objectif de temps réinitialisé à %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>Réinitialiser les suspensions/lancements autorisés</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>Début dans 30 s</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>Début dans 5 minutes</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>La suspension se termine dans %1 secondes.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>Le navigateur a été bloqué car l'URL n'a pas pu être obtenue. Veuillez arrêter les plans et installer notre extension !</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>Commandes du presse-papiers protégées</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>Action protégée par %1 !</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>%1 bloqué tant qu'un plan est activé !</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>Aucune modification de la date et de l'heure tant qu'un plan est en cours !</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>%1 bloqué tant qu'un plan est en cours !</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>Impossible de modifier le plan pendant qu'un autre plan est en cours de modification.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>Modification impossible</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>Le navigateur a été bloqué car le blocage du site a échoué.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>Processus arrêté de force</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>Punition : %1 restant</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>Le mode punition est actif</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>Tentative de blocage %1 sur %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>Presse-papiers vidé</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>Vous avez atteint le nombre maximal de plans !</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>Imposé</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>Un plan nommé « %1 » existe déjà. Veuillez renommer le plan avant de fermer.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>Un plan nommé « %1 » existe déjà. Veuillez renommer le plan avant d'enregistrer.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>Ces modifications devront être approuvées par un partenaire de confiance avant de pouvoir être appliquées.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>Vous avez choisi de bloquer toutes les applications, mais votre liste autorisée ne contient aucune application. Voulez-vous vraiment bloquer toutes les applications ?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer vos modifications ?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>Impossible de changer l'état du plan pendant sa modification !</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>Impossible de démarrer un plan sans planning sélectionné !</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>Impossible de démarrer un plan sans type sélectionné !</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>Le plan a une période préalable imposée et ne peut pas être arrêté. Le plan démarre dans %1.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>en veille</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>Le plan a une protection imposée lorsqu'il est %1 et ne peut pas être arrêté.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>Impossible de démarrer un plan imposé sans fin !</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>Reporter encore</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>Suspendre encore</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Réinitialiser le temps</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>Réinitialiser les lancements</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>Réinitialiser les pauses</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Prolonger</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>Pause maintenant</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>Passer le temps</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>Passer le délai</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>Ajouter un site à %1</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>Ajouter une appli à %1</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>Ajouter un site à la liste autorisée</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>Ajouter une appli à la liste autorisée</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Masquer le minuteur</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Afficher le minuteur</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Demander un code d'arrêt</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>Soumettre à la bibliothèque</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>Impossible de modifier un plan avec une longue liste d'éléments tant que des plans sont activés.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>Vous ne pouvez pas renommer un plan activé tant que vous avez des partenaires de confiance. Arrêtez d'abord le plan pour le renommer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>Voulez-vous vraiment supprimer ce plan ?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>Veuillez ajouter une description au plan avant de le soumettre.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>Votre plan sera soumis à la bibliothèque Zelmora. S'il est approuvé, il sera disponible pour la communauté Zelmora. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>Plan soumis à la bibliothèque. Merci pour votre contribution !</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>Le plan n'a pas pu être soumis à la bibliothèque.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Bloquer l'ordinateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>Imposé</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>Actions du plan</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>Modifier le plan</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>Nommez votre plan</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Un plan portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nom</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>Définir la durée du saut</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>Durée du saut :</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>%1 d'utilisation, %2 de pause</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>Plus de temps restant</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>Objectif atteint</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Restez concentré</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Aucune règle définie</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Tous les lancements (%1) utilisés</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 d'utilisation</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>%1 de pause</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 de pause restant</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 avant réinitialisation pour inactivité</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 de pause dans %2</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(Toutes les %1)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%1 de pause toutes les %2</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 utilisé)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 de report restant</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 de suspension restant</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 avant l'arrêt différé</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>En attente de l'utilisateur</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Aucun planning sélectionné</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(Plan non activé)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 avant le début (%2)</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>%1 avant la fin de la pause</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 avant la fin (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 de délai de démarrage</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>Pause courte de %1</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>Pause longue de %1</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>Actif toute la journée</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Jusqu'à %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>%1 avant la fin de l'intervalle</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 restant dans la session</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Aucun planning défini</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>Expiré le %1</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>Le plan se termine %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Aucune session aujourd'hui</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 avant la prochaine session</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Jour %1 sur %2</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>Aucun mot de passe défini</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>Mot de passe (actif) défini</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>Délai actif de %1</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>Mot de passe (inactif) défini</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>Délai inactif de %1</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>Mode imposé activé</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>Report de %1 activé</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>Suspension de %1 activée</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>Report de pause activé</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>Suspension activée</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>Plans attribués</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>Gérer vos plans</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Ajouter un plan</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuration rapide</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ Abonné aux nouveautés</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ S'abonner aux nouveautés</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ Vous avez été désabonné.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ Préférences mises à jour !</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ Vous êtes abonné ! Merci de rester informé.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>Restez informé : nouveautés produit, astuces &amp; articles de blog</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S'abonner</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>Choisissez ce que vous souhaitez recevoir :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>Nouveautés produit (fonctionnalités &amp; versions)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>Articles de blog &amp; astuces</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Tests bêta (accès anticipé aux nouveautés)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>Vous n'avez encore aucun plan.

Cliquez sur « Configuration rapide » pour démarrer en moins d'une minute,
ou sur « Ajouter un plan » pour en créer un de zéro.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>Supprimer des plans</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>Décochez les plans que vous voulez conserver :</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>lancements illimités</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n lancement</numerusform>
            <numerusform>%n lancements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>%1 d'utilisation, puis</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>Lancements : %1/illimité</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>Lancements : %1/%n</numerusform>
            <numerusform>Lancements : %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>Objectif de %1 défini</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>Limite de %1 définie</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>%1 de pause avant le
Pomodoro %2 sur %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 de concentration avant la pause de %2
Pomodoro %3 sur %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 avant la fin
Pomodoro %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%n pomodoro de %1</numerusform>
            <numerusform>%n pomodoros de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>%n pomodoro par cycle</numerusform>
            <numerusform>%n pomodoros par cycle</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Aujourd'hui à %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>%1 avant l'heure de début</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Demain à %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>Protection active : %n caractère aléatoire</numerusform>
            <numerusform>Protection active : %n caractères aléatoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>Protection inactive : %n caractère aléatoire</numerusform>
            <numerusform>Protection inactive : %n caractères aléatoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>Reports utilisés : %1 sur %n</numerusform>
            <numerusform>Reports utilisés : %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>Suspensions utilisées : %1 sur %n</numerusform>
            <numerusform>Suspensions utilisées : %1 sur %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>Vous ne pourrez PAS arrêter le plan tant qu'il est actif. Assurez-vous de savoir ce que vous faites</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>Vous ne pourrez PAS arrêter le plan tant qu'il est en veille. Veuillez définir une date de fin à la page précédente.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>Vous ne pourrez PAS passer un écran de pause. Assurez-vous de savoir ce que vous faites</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>Protection à l'état actif</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>Défi pour arrêter le plan à l'état actif</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>Délai d'arrêt à l'état actif (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>Appliquer la protection active avant le début (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>Utilise la protection active pendant la période précédant le début programmé, lorsque le plan est en veille</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>Protection en veille</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>Défi pour arrêter le plan en veille</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>Délai d'arrêt en veille (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>Temps d'attente avant l'arrêt effectif du plan</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>Interdit</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Passer la pause</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>Défi pour passer un écran de pause</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>Limite de sauts (par jour)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>Nombre maximal de pauses passées par jour</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>Reporter la pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>Défi pour reporter un écran de pause</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>Défi pour suspendre le plan</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>Limite de reports (par jour)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>Limite de suspensions (par jour)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>Nombre maximal de reports de pause par jour</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>Nombre maximal de suspensions autorisées par jour</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>Durée du report de pause (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>Durée de suspension (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>Durée maximale de chaque report de pause</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>Durée maximale de chaque suspension</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>Ajout à la liste autorisée</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>Défi pour ajouter des sites ou des applis quand le plan est activé</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>Protection des modifications</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>Défi pour modifier le plan dans tout état, ou le supprimer une fois arrêté</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>Imposé</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Non protégé</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caractères aléatoires</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>Mot de passe défini</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>Caractères aléatoires</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>Mot de passe personnalisé</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>En cas de faute de frappe, vous devrez recommencer !</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>Session de concentration</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Liste de blocage</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>Liste de limites</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>Liste d'objectifs</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocage</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>Limite de lancements</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>Pause écran</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(contient %1)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(commence par %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(se termine par %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>joker/regex</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 correspond à %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 minute </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 minutes </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 heures </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 heure </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 jour </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 jours </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n semaine </numerusform>
            <numerusform>%n semaines </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copié dans le presse-papiers !</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (copie %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>Au travail !</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>Plan démarré</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>Plan terminé. Bravo !</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>Plan arrêté</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>Plan expiré</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>C'est l'heure de la pause</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>Plan en veille</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>En attente de l'utilisateur</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>En attente d'activité</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>Plan suspendu</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Temps de pause</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>Plan mis à jour</translation>
    </message>
</context>
<context>
    <name>QuickDurationEditor</name>
    <message>
        <source>+%1m</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>Délai avant le début</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Session de concentration</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Pause écran après %1</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Réafficher à l'arrêt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Durée de la session</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>Vous ne pouvez pas définir une période plus courte que la précédente : %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>Vous n'êtes pas autorisé à quitter %1.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>Impossible de quitter %1 pendant son chargement.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>Impossible de quitter %1 tant que tous les plans ne sont pas désactivés.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>Type de plan (Pauses écran)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>Durée de la pause (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>Combien de temps voulez-vous faire une pause ?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>Pause toutes les (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>Les pauses auront lieu après cette durée d'utilisation de votre ordinateur ou de vos distractions.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>Pause minimale (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>Il ne sera possible de passer la pause qu'une fois ce délai écoulé. Mettez 0 pour aucun minimum.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>Type de plan (Rester concentré)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>Ce plan bloque simplement les applis/sites choisis lorsqu'il est actif.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>Type de plan (Prendre de bonnes habitudes)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>Limitez les lancements (utilisations) des applis/sites choisis.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>Lancements maximum par jour</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>Combien de fois vous pouvez utiliser (lancer) les sites/applis en une journée.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>Durée maximale par lancement (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>Combien de temps vous pouvez utiliser les sites/applis à chaque fois.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>Délai d'inactivité du lancement (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>Le lancement se termine automatiquement après ce délai si vous n'avez pas utilisé les sites/applis.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>Pause minimale après un lancement (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>Combien de temps vous devez attendre avant de réutiliser les sites/applis.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Choisir un type de plan</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>Rester concentré</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Limite de temps</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>Prendre de bonnes habitudes</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Pauses écran</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>Bloquer tout accès à votre ordinateur. Idéal pour imposer des temps de repos, par exemple après le travail ou pour dormir.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>Bloquer complètement les sites ou applications choisis pour une concentration pure et ininterrompue.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>Définissez un « budget temps » pour l'utilisation de votre ordinateur, par exemple 4 heures par jour.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>Définissez un « budget temps » pour les sites ou applications qui vous distraient, par exemple 15 minutes par heure.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>Prenez de bonnes habitudes en limitant le nombre de fois où vous pouvez lancer certains sites ou applications chaque jour.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>Évitez l'épuisement et la fatigue oculaire en imposant des pauses régulières loin de votre ordinateur pour recharger vos batteries.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>Limiter l'ordinateur</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Bloquer l'ordinateur</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>Limiter tout votre ordinateur au lieu de seulement certaines applis/sites.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>Bloquer tout votre ordinateur au lieu de seulement certaines applis/sites.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>Type de plan (Objectif de temps)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>Type de plan (Limite de temps)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>Définir le mode de temps (Plan sur plusieurs jours)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>Le plan suivra le planning ci-dessous. Le jour 1 est le jour où le plan a démarré.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Retour aux jours</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Définir le planning</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>Sélection rapide</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Jours impairs</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Jours pairs</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>Sélectionner les non vides</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>Séquence personnalisée</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>Séquence active :</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>Séquence ignorée :</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>Minuteur rapide</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>Lancez une session de concentration minutée. Idéal pour les sprints de travail, avec options de délai de démarrage, de pause écran automatique et de démarrage programmé.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Planning hebdomadaire</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>Mettez votre concentration en pilote automatique. Créez un planning hebdomadaire récurrent pour prendre de bonnes habitudes et automatiser votre temps productif.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>Travaillez par sprints structurés avec des pauses programmées. Cette technique populaire aide à garder un haut niveau d'énergie et à prévenir l'épuisement.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>Plan sur plusieurs jours</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>Concevez un programme sur plusieurs jours avec un planning propre à chaque jour. Idéal pour des projets précis, des défis ou des détox numériques.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>Définir le mode de temps</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>Définir le mode de temps (Pomodoro)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>Concentrez-vous sur votre travail pendant un moment, puis faites une pause, et recommencez.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>Nombre de pomodoros</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>Le nombre total de pomodoros.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>Durée d'un pomodoro</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>La durée de chaque pomodoro. (hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>Durée de la pause courte</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>La durée de chaque pause courte. (hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>Pomodoros par cycle</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>Après un cycle, vous aurez droit à une pause plus longue. Cette valeur doit être inférieure au nombre de pomodoros pour avoir un effet.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>Durée de la pause longue</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>Durée de votre pause après chaque cycle (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>Attendre l'utilisateur</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>Écran vide pendant les pauses</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Décompte quand l'ordinateur est en veille/éteint</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>Définir le mode de temps (Planning hebdomadaire)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>Définir le mode de temps (Planning hebdomadaire) - %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>Mettez votre plan en pilote automatique grâce à un planning prédéfini.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>Sélectionnez un ou plusieurs jours pour définir leur planning.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>Les jours dont le planning est déjà défini apparaissent en bleu.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>Heures de bureau</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Week-ends</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>Activer le plan automatiquement chaque jour</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Retour aux jours</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Définir le planning</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>Date de fin : %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Définir la date de fin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>Cette action effacera toutes les données d'intervalles de temps existantes. Voulez-vous vraiment continuer ?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>Définir le mode de temps (Minuteur rapide)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>Une fois démarré, le plan s'exécutera pendant la durée indiquée.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Délai avant %1</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Session de concentration</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Pause écran après %1</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>Afficher la fenêtre de démarrage du plan</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Réafficher à l'arrêt</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Décompte quand l'ordinateur est en veille/éteint</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Temps de concentration</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Durée de la session</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>Toujours actif (24h/24, 7j/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>Les plans sont actifs toute la journée, tous les jours</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>Semaine 9h-17h</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>Actif pendant les heures de travail habituelles, du lundi au vendredi</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>Horaires personnalisés</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>Définissez votre propre planning</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>À la demande</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>Démarrez et arrêtez les plans manuellement quand vous le souhaitez</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>Choisissez quand vos plans doivent être actifs.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>Tous les plans seront créés désactivés. Activez-les depuis l'onglet Plans quand vous êtes prêt.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>Partenaires</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>Zelmora devra peut-être redémarrer pour appliquer cette modification.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>Rappels en douceur</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>Limite de temps de 1 heure par jour. Aucune protection par mot de passe. Facile à suspendre ou à arrêter.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>Ferme mais flexible</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>Limite de temps de 30 minutes par jour. Protection par mot de passe aléatoire. Suspensions limitées.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>Verrouillage total</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>Blocage complet avec une protection forte par mot de passe. Aucune suspension ni contournement.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>Choisissez avec quelle rigueur vos plans doivent appliquer le blocage.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>Vous pourrez toujours ajuster ces paramètres plus tard pour chaque plan.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> ans</translation>
    </message>
    <message>
        <source> months</source>
        <translation> mois</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> semaines</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>StatisticsChartPanel</name>
    <message>
        <source>On-Screen Time</source>
        <translation>Temps à l'écran</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Lancements</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>Première activité : %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>Dernière activité : %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>Actif : %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>À l'écran : %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>Lancements : %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>Totaux quotidiens</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Cannot clear item while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Impossible d'effacer cet élément tant que « Protéger les statistiques » est activé ! (Paramètres-&gt;Système)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Supprimer l'élément</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mois dernier</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Temps actif</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>Temps à l'écran</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Lancements</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Impossible d'effacer l'historique tant que « Protéger les statistiques » est activé ! (Paramètres-&gt;Système)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>Confirmer l'action</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>Effacer tout l'historique ?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>Masquer les navigateurs</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>Veuillez indiquer le motif de votre demande d'arrêt.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>Les demandes d'arrêt au support sont désactivées pour vous !</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Demander un code d'arrêt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Demande en cours...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>Essayez de vous connecter pour accéder à vos partenaires de confiance.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>Vous avez déjà une demande en attente. Veuillez attendre la réponse du support.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Demande envoyée au support Zelmora. Les plans s'arrêteront automatiquement une fois la demande approuvée, ou saisissez le code ci-dessous.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>Vous connecter peut aider à résoudre ce problème.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>Approuvé avec délai - les plans s'arrêteront à %1</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>Sélectionnez les plans pour lesquels demander un code d'arrêt :</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>Votre partenaire ou Zelmora peut exiger un motif pour approuver votre demande</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Demander l'accord du partenaire</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Demander à Zelmora</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora n'offre pas d'assistance 24h/24, 7j/7. Nous vous recommandons de configurer un partenaire de confiance pour obtenir des réponses plus rapides.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>Votre e-mail (pour que nous puissions répondre) :</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Code d'arrêt :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Ancien code d'arrêt (hors ligne)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Ajouter un partenaire de confiance</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Demande approuvée</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>Code accepté. Votre demande a été approuvée.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Demande refusée</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>Vous avez déjà une demande en attente pour un ou plusieurs des plans sélectionnés. Créer une nouvelle demande annulera la demande existante.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>Demande en attente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>%n plan sera créé. Activez l'interrupteur pour l'activer tout de suite.</numerusform>
            <numerusform>%n plans seront créés. Activez l'interrupteur pour les activer tout de suite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Planning :</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>Toujours actif (24h/24, 7j/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Semaine 9h-17h</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>À la demande</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n cible</numerusform><numerusform>%n cibles</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>Synchroniser avec les appareils</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>Chargement des appareils...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>Nouveaux appareils</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>Au moins un appareil requis</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>Un plan doit être actif sur au moins un appareil.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>Supprimer de cet appareil ?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>Ce plan sera supprimé de cet appareil lorsque vous cliquerez sur Terminé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>Synchro par dossier (ancienne)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>Synchroniser les plans et les paramètres entre les appareils.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>Impossible de désactiver la synchronisation tant qu'un plan est activé !</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sortant</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (inutile avec l'horloge interne)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>Protéger le processus %1</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>Redémarre le processus %1 s'il est arrêté avec des outils comme le Gestionnaire des tâches ou le Moniteur d'activité</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>Protéger la configuration de %1</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>Cette option active la protection des fichiers de configuration de %1</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>Mode agressif</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>Le mode agressif détecte plus vite les sites et les applis, mais consomme davantage de CPU et de batterie. (Déconseillé pour la plupart des utilisateurs)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>Bloquer le Moniteur d'activité</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>Bloquer le(s) gestionnaire(s) des tâches</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>Bloque complètement le Gestionnaire des tâches ou le Moniteur d'activité et les outils similaires connus</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>Bloquer Terminal / iTerm</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>Bloquer l'invite de commandes</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>Bloque l'invite de commandes/le terminal pour empêcher la triche</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>Désactiver l'invite de commandes/les scripts</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>Désactive l'invite de commandes / les scripts pour tout le système. Ne l'activez pas si vous êtes développeur.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>Protéger les commandes du terminal</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>Surveille les fenêtres de terminal et les ferme si des mots-clés protégés sont détectés.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>Protéger les dossiers de %1</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>Empêche les utilisateurs d'afficher les dossiers d'installation/de paramètres de %1 dans l'Explorateur/le Finder</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>Protéger les statistiques</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>Empêche l'effacement ou la désactivation des statistiques. Ce paramètre ne peut lui-même être désactivé que lorsque tous les plans sont arrêtés.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>Utiliser l'horloge interne &amp; l'heure d'Internet</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>Avec cette option, %1 utilise sa propre horloge interne et vérifie l'heure sur Internet. Si vous changez de fuseau horaire sur votre ordinateur, vous devez arrêter tous les plans pour que %1 accepte le changement.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>Bloquer les préférences Date et heure</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>Bloquer la modification de la date et de l'heure</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>Bloque les réglages de date et d'heure de votre ordinateur</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>Bloquer les paramètres du PC W10/W11</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>Bloquer les préférences Utilisateurs et groupes / Sécurité et confidentialité</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>Empêcher la suspension des processus</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>Cette option empêche la mise en état suspendu des processus de %1 (à activer seulement si nécessaire)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>Bloquer les désinstalleurs tiers</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>Cette option empêche l'exécution de certains désinstalleurs tiers.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>Protéger l'historique PowerShell</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>Cette option protège l'historique PowerShell.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>Protéger le compte invité</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>Cette option protège le compte invité de macOS.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>Protéger contre les nettoyeurs de démarrage</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>Cette option maintient le démarrage automatique de %1 même s'il est désactivé par un nettoyeur de démarrage (à activer seulement si nécessaire)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>Vérifier les fenêtres d'applis inactives</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>Permet à %1 de bloquer les fenêtres d'applis ouvertes mais pas actives. (Recommandé)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>Vérifier les processus d'applis en arrière-plan</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>Permet à %1 de bloquer les processus d'applis qui s'exécutent en arrière-plan. Consomme davantage de CPU.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>Vérifier les fenêtres de navigateur secondaires</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>Permet à %1 de bloquer les sites dès que le navigateur est visible, même s'il n'a pas le focus.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>Vérifier les fenêtres de navigateur réduites</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>Permet à %1 de bloquer les sites lorsque le navigateur est réduit ou masqué par une autre appli en plein écran. (Généralement déconseillé)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>Enregistrer l'utilisation des applis (en local)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Active les statistiques d'utilisation des applications. Remarque : ces données sont stockées uniquement sur votre ordinateur, nous ne pouvons pas les voir !</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Enregistrer l'utilisation des sites (en local)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Active les statistiques d'utilisation des sites web. Remarque : ces données sont stockées uniquement sur votre ordinateur, nous ne pouvons pas les voir !</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>Inclure les applis/navigateurs en arrière-plan dans les statistiques</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>Suivre les applications et sites ouverts, même s'ils n'ont pas le focus. Peut ne pas être précis à 100 % sur macOS en raison des limites du système.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>Inclure la navigation privée dans les statistiques</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>Suivre les fenêtres de navigation privée.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>Protéger la désinstallation</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>Si vous essayez de désinstaller %1, un message vous indiquera que ce n'est pas autorisé. Ne peut être désactivé que si aucun plan n'est activé.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>Protéger l'installation/les mises à jour (déconseillé)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>Empêche l'installation des mises à jour de %1 tant qu'un plan est activé (DÉCONSEILLÉ car votre version risque de devenir obsolète).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>Protéger le changement d'utilisateur</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>Désactive la fonction « Changer d'utilisateur » de Windows lorsqu'un plan est activé.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>Protéger la déconnexion</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>Empêche la déconnexion de Windows jusqu'à la fermeture des autres applis ou l'arrêt de tous les plans. Empêche aussi l'utilisation du Gestionnaire des tâches avant le lancement de %1.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>Protéger le presse-papiers</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>Empêche le presse-papiers de contenir des sites bloqués et d'autres commandes interdites. La protection des sites s'applique aux plans Rester concentré ou lorsque la limite de temps est épuisée.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>Afficher la méthode de blocage « Supprimer » pour les applis &lt;i&gt;(Utilisateurs avancés)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>Affiche la méthode de blocage « Supprimer » pour les applications. Réservé aux utilisateurs avancés.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>Afficher les minuteurs de façon sélective (p. ex. quand la limite de temps est utilisée ou un lancement en cours).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>N'afficher le minuteur des plans Limite de temps que lorsque le temps est utilisé.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>Nombre maximal de plans</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>Activer l'import et l'export de plans</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>Permet d'importer et d'exporter des plans au format .ZMP.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>Coach de concentration IA &amp; collecte de données anonymes</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>Partagez des données d'utilisation anonymisées pour activer le coaching IA et des recommandations personnalisées. Vos données sont stockées sous un jeton anonyme qui ne peut pas être relié à votre compte.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>Rapports automatiques du Coach IA</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>Générer automatiquement les rapports du Coach IA et vous avertir lorsqu'ils sont prêts</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>Supprimer mes données</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>Supprimer définitivement toutes vos données d'utilisation anonymes de nos serveurs</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>Consentement réinitialisé. La fenêtre réapparaîtra à l'ouverture du Coach IA.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>État de l'envoi réinitialisé. Le prochain envoi inclura tout l'historique.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>Votre demande de suppression a été acceptée. Vos données anonymes seront bientôt supprimées définitivement de nos serveurs.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>Données d'activité envoyées avec succès.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>Échec de l'envoi. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>Supprimer les données anonymes</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>Toutes vos données d'utilisation anonymes seront définitivement supprimées de nos serveurs. Continuer ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>Données anonymes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>Impossible de supprimer les données : %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(processus absent de la liste autorisée)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Chemin du processus</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nom de l'appli</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(appli absente de la liste autorisée)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>Signature de l'appli</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe de fenêtre</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(classe absente de la liste autorisée)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(fenêtre absente de la liste autorisée)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> chemin absent de la liste autorisée</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Emplacement du dossier</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(site absent de la liste autorisée)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Se termine par</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
</context>
<context>
    <name>TargetListsFrame</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Ajouter une liste</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>CORRESPONDANCE</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>Ajouter+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>Supprimer la liste ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>Voulez-vous vraiment supprimer cette liste ?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>Liste d'exclusion</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Liste autorisée</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>CORRESPONDANCE</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>Modifier les listes</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Charger une liste</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>Décharger la liste</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>Enregistrer comme liste</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>Méthode de blocage </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>Sélectionnez les catégories à bloquer. Elles ont été suggérées en fonction de vos objectifs.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>Vidéo &amp; streaming</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>Contenu pour adultes</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>Bloque les sites pour adultes et NSFW grâce à la détection du titre</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>Sites personnalisés (facultatif)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>Ajoutez d'autres URL séparées par des virgules ou des retours à la ligne</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>Choisissez votre thème</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>Vous pourrez le modifier plus tard dans les Paramètres</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>Définissez un objectif de temps pour les applis/sites choisis. La progression est réinitialisée à la fin de chaque intervalle.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>Définissez une limite de temps pour les applis/sites choisis. Le temps autorisé est réinitialisé à la fin de chaque intervalle.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>Objectif de temps</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>Temps autorisé</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalle de temps</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>Par heure/minute</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
</context>
<context>
    <name>TimeSelection2</name>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
</context>
<context>
    <name>TimeTumblers</name>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>TimerWindowControllerHelpers</name>
    <message>
        <source>Active all day</source>
        <translation>Actif toute la journée</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Jusqu'à %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 avant réinitialisation pour inactivité</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 de pause dans %2</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Restez concentré</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Aucune règle définie</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 de report restant</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 de suspension restant</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 avant l'arrêt différé</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 avant le début (%2)</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 avant la fin (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 de délai de démarrage</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 restant dans la session</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Aucun planning défini</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 avant la prochaine session</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>Plus de sessions</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Aucune session aujourd'hui</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>En attente de l'utilisateur</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Aucun planning sélectionné</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Tous les lancements (%1) utilisés</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 de pause restant</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 d'utilisation</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>%1 avant la pause</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>%1 de pause avant le
pomodoro %2 sur %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 de concentration avant la pause de %2
Pomodoro %3 sur %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 avant la fin
Pomodoro %2 sur %3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Aujourd'hui à %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Demain à %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>Le plan se termine le %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Jour %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>Saisir un autre</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>Déjà ajouté !</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>Mise à jour disponible !</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>La version %1 est prête à être installée.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Ignorer cette version</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>Rester concentré au travail</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Bloquer les distractions pendant les heures de travail</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limiter les réseaux sociaux</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limiter le temps passé sur les réseaux sociaux</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Bloquer le contenu pour adultes</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>Bloquer les sites pour adultes et NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Pauses écran</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Faire des pauses régulières loin de l'écran</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Détox numérique</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Bloquer toutes les distractions pour une concentration profonde</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limiter les jeux</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>Limiter le temps passé sur les plateformes de jeux</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>Une fenêtre de navigateur secondaire a été bloquée.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>Installer l'extension</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>Extension introuvable. Le navigateur sera bloqué dans %1 secondes.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>Le navigateur a été bloqué car l'extension est introuvable. Veuillez installer notre extension !</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>bloqué pendant le lancement !</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>bloqué tant qu'un plan est activé !</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>Sites récents</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Ajouter les vôtres</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>Saisissez les sites ici (un par ligne)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1 : certains sites</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1 : tous les sites</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>Ajouter un site</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>Fermer l'onglet</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>Ouvrir un nouvel onglet</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>Aller à l'accueil</translation>
    </message>
</context>
<context>
    <name>WebsitesTargetListsPage</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter website's URL</source>
        <translation>Saisir l'URL du site</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Saisir le titre du site</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>Votre rapport du Coach IA est prêt. Cliquez pour l'afficher.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>Rapport du Coach IA</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>L'historique d'activité était endommagé. Il a été conservé sous %1, et un nouvel historique vide a été créé.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>Historique d'activité endommagé</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>Vos plans n'ont pas pu être enregistrés : impossible d'écrire %1. Le disque est-il plein ? Les modifications sont conservées tant que Zelmora fonctionne et seront enregistrées dès que le fichier pourra de nouveau être écrit.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Échec de l'enregistrement</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>Veuillez installer la mise à jour manuellement !</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>Synchro des appareils %1</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>Cette fonction nécessite un dossier partagé accessible par tous les ordinateurs.
Nous vous recommandons de créer un nouveau dossier dans votre Dropbox / OneDrive / Google Drive, nommé par exemple « ZelmoraSync ». Vous pouvez aussi utiliser un dossier réseau partagé.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>Choisir le dossier de synchro</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>Impossible d'activer la synchronisation avec cet emplacement tant qu'un plan est activé !</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>Synchronisation impossible</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>Les données de synchronisation vont être importées.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>Les données existantes remplaceront vos plans et paramètres actuels, et cette opération est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>Paramètres exportés vers l'emplacement de synchronisation</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>Échec de l'export des paramètres vers :
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>Exporter le plan sous</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Plan Zelmora (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>Importer un plan depuis</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d'ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importer un plan</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 ne contient aucun plan : le fichier est vide.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>Aucun plan n'a pu être importé depuis %1 : le fichier est endommagé ou n'est pas un fichier de plan Zelmora.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>%1 des plans de %2 n'ont pas pu être lus : cette partie du fichier est endommagée. Les autres plans ont été importés.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>Plan « %1 » introuvable</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>Un plan nommé « %1 » existe déjà</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>« %1 » est protégé : relevez son défi de protection pour appliquer cette modification</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>Aucune modification valide à appliquer</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>Type d'action non pris en charge : %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>Les navigateurs ne peuvent pas joindre Zelmora : la liaison avec les navigateurs ne peut pas accepter de connexions (%1). Jusqu'au redémarrage de Zelmora, les sites ne sont reconnus que par le titre de leur fenêtre.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>Liaison avec les navigateurs indisponible</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>La ligne de commande ne peut pas joindre Zelmora : son socket ne peut pas accepter de connexions (%1). Les commandes comme --list, --start et --stop échouent jusqu'au redémarrage de Zelmora.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>Ligne de commande indisponible</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>Impossible d'activer ce paramètre tant qu'un plan est activé !</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>Impossible de désactiver ce paramètre tant qu'un plan est activé !</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>tous</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>Le champ du mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>Connexion impossible.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenue dans</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>Veuillez vous connecter ci-dessous</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>Mémoriser mes identifiants</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>Pas encore de compte ? %1Inscrivez-vous gratuitement%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1Réinitialiser le mot de passe%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>Une fois connecté, vos données sont stockées en toute sécurité. Pour en savoir plus, consultez notre %1politique de confidentialité%2</translation>
    </message>
</context>
<context>
    <name>ZelmoraPageIndicatorLabel</name>
    <message>
        <source>/%1</source>
        <translation>/%1</translation>
    </message>
</context>
<context>
    <name>ZelmoraPasswordInputDialog</name>
    <message>
        <source>Type your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>Confirmer :</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>Vous ne pouvez pas définir un mot de passe vide</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filtrer...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nom de l'application</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Chemin du processus</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe de fenêtre</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>Signature du programme</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Emplacement du dossier</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Se termine par</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regex</translation>
    </message>
</context>
<context>
    <name>ZelmoraTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  à  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 continue de fonctionner</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>Ce bureau n'a pas de zone de notification : fermer la fenêtre ne fait donc que la réduire, et %1 ainsi que vos plans continuent de fonctionner. Faites réapparaître la fenêtre depuis la barre des tâches ou la liste des fenêtres, ou en relançant %1.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Masquer Zelmora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>Vous êtes bien connecté. La fenêtre de l'application va maintenant être masquée.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>