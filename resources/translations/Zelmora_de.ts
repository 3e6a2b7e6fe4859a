<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>Vorgeschlagene Änderungen</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (angewendet)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>Änderung anwenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>Ihre Meinung (optional)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>Feedback ist anonym</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>Tipp: Aktualisieren Sie oben Ihren Kontext, damit der Coach Ihre Ziele besser versteht.</translation>
    </message>
</context>
<context>
    <name>AICoachReport</name>
    <message>
        <source>AI Coach v%1</source>
        <translation>KI-Coach v%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>KI-Fokus-Coach</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Angewendet: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>Daten werden hochgeladen...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ Kontext bearbeiten</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ Kontext hinzufügen</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ Kontext bearbeiten</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ Kontext hinzufügen</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>z. B. Ich arbeite von zu Hause, mein Ziel ist weniger Social Media, ich nutze zwei Monitore... Um private Geräte getrennt zu erfassen, fügen Sie hinzu: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1Erweitert</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>Pläne einbeziehen (empfohlen)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Beziehen Sie Ihre Zelmora-Pläne in die Berichte ein, damit der KI-Coach ihre Wirksamkeit bewerten kann. Empfohlen für die hilfreichsten Erkenntnisse.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>Namen von Apps, Websites &amp; Geräten ausblenden</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>Wenn aktiviert, werden nur Nutzungszahlen geteilt – konkrete Namen von Apps, Websites und Geräten sind nicht in Ihren Berichten enthalten. Das erhöht den Datenschutz, verringert aber die Detailtiefe der Berichte. Nicht empfohlen.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>%1 / %2 Berichte heute genutzt</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Sicher?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>Kontext: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>Ihre Aktivitätsdaten werden hochgeladen... Bitte warten.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>Wählen Sie oben einen Zeitraum und klicken Sie auf „Bericht erstellen“, um persönliche Tipps vom Fokus-Coach zu erhalten.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>Tipp: Erzählen Sie dem Coach über „Kontext hinzufügen“ von Ihren Zielen oder Ihrem Arbeitsumfeld, um passendere Ratschläge zu erhalten.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>Danke für Ihr Feedback!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Letzte 14 Tage</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>Helfen Sie dem Coach, Ihre Ziele zu verstehen</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>Kontext festlegen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>Berichte sind hilfreicher, wenn der Coach weiß, was Sie erreichen möchten. Möchten Sie Ihren Kontext jetzt festlegen?

Zum Beispiel: Ihre Ziele, Ihr Arbeitsumfeld, was Sie blockieren oder begrenzen möchten.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>Die Verwaltung der Kontrollpartner ist gesperrt.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>Aktiv in &lt; 1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>Aktiv in %n Stunde</numerusform>
            <numerusform>Aktiv in %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> – alle Pläne stoppen, um sofort zu aktivieren</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>Kontrollpartner</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>Fügen Sie vertrauenswürdige Partner hinzu, die Entsperrcodes erhalten, wenn Sie Ihre Pläne stoppen oder ändern möchten. Sobald ein Partner bestätigt hat, kann nur er sich selbst entfernen.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>Hinweis: Partner, die bei laufenden Plänen hinzugefügt werden, werden erst nach 24 Stunden aktiv.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>Die Verwaltung der Kontrollpartner ist gesperrt.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Kontrollpartner hinzufügen</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>E-Mail des Partners</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Name (optional)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>Kontrollpartner entsperren</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>Kontrollpartner sperren</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>Alle Pläne stoppen, um zu entsperren</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>Da Ihre Pläne gerade laufen, wird dieser Partner erst 24 Stunden nach seiner Bestätigung aktiv.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>Dieser Partner ist sofort nach seiner Bestätigung aktiv.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>Partner entfernt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>Sie können erst wieder Kontrollpartner hinzufügen oder entfernen, wenn alle Ihre Pläne gestoppt sind.

Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>Einladung an %1 gesendet. Bitten Sie die Person, ihre E-Mails zu prüfen und auf den Bestätigungslink zu klicken.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>Partner konnte nicht hinzugefügt werden: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>Typ auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Limit erreicht</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>Fügen Sie aus Sicherheitsgründen höchstens %1 Einträge auf einmal hinzu.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>KI-Fokus-Coach aktivieren</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>Ja, aktivieren</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>Erhalten Sie einen persönlichen KI-Bericht über Ihre digitalen Gewohnheiten, basierend auf Ihren echten Aktivitätsdaten.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>Ihr KI-Coach wird:
• genau zeigen, wohin Ihre Bildschirmzeit jeden Tag geht
• Muster erkennen, die Ihnen entgehen – lange Nächte, Überarbeitung, ständiger Kontextwechsel
• Ihre Pausengewohnheiten analysieren und Marathon-Sitzungen markieren
• Ihre Zelmora-Pläne bewerten – wirken Ihre Limits oder werden sie umgangen?
• gezielt Pläne empfehlen, um verlorene Stunden zurückzugewinnen</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>Bitte melden Sie sich zuerst an, um den KI-Coach zu nutzen.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>Dafür müssen anonyme Nutzungsdaten erfasst werden. Ihre Daten werden unter einem zufälligen Token gespeichert und können Ihnen nicht zugeordnet werden. Sie können dies jederzeit in den Einstellungen deaktivieren oder Ihre Daten löschen.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>Leeres Token vom Anonymisierungs-Proxy erhalten</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>Upload fehlgeschlagen und kein zwischengespeichertes Token vorhanden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>Anfrage fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>Anonymes Token konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>Ungültiger Aktionsindex</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>Bereits angewendet</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>Aktion hat keinen Plannamen</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>Coaching-Berichte erfordern Ihre Zustimmung zum Teilen anonymer Daten. Aktivieren Sie das Teilen in den Coach-Einstellungen, um einen Bericht anzufordern.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>Tageslimit erreicht (%1 Berichte pro Tag). Versuchen Sie es morgen erneut.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>Ihre Aktivitätsdaten werden analysiert... Das kann ein paar Minuten dauern, aber das Warten lohnt sich!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>Unerwartete Antwort vom Server</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>Zeitüberschreitung bei der Berichterstellung. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>Ihr Bericht wird noch erstellt...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>Fast geschafft... nur noch der letzte Schliff!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>Verbindung zum Server verloren. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>Berichterstellung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>Für diesen Bericht ist kein Feedback möglich.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>„%1“ ist zu allgemein für die Erlaubnisliste: Damit wäre fast alles erlaubt.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>„%1“ ist bereits in dieser Liste.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>Eintrag nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>Schnell zur Sperrliste hinzufügen</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>Schnell zur Erlaubnisliste hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>Wert des Eintrags eingeben</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>Programmdatei hinzufügen</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>Prozessname hinzufügen</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>Prozessname eingeben</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>Fenstertitel hinzufügen</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>Fenstertitel eingeben</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>App-Name hinzufügen</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>App-Namen eingeben</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>Laufende Prozesse</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Installierte Apps</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Offene Fenster</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Eigene hinzufügen</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Prozesspfad</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Fensterklasse</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>Apps hier eingeben (eine pro Zeile). Tipp: Verwenden Sie den </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation>-Helfer, um zu sehen, was Sie eingeben müssen (siehe Hilfe)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1: einige Apps</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1: alle Apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Zwangsbeenden</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>Prozessname eingeben</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>Fenstertitel eingeben</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>App-Namen eingeben</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>Anfrage an 1 Partner gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>Anfrage an %n Partner gesendet.</numerusform>
            <numerusform>Anfrage an %n Partner gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 Partner ist noch in der 24-stündigen Aktivierungsphase.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n Partner ist noch in der 24-stündigen Aktivierungsphase.</numerusform>
            <numerusform>%n Partner sind noch in der 24-stündigen Aktivierungsphase.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>Die Partner können per E-Mail zustimmen oder Ihnen den unten stehenden Code geben.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>Mit Verzögerung genehmigt – Änderungen gelten ab %1</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>Falscher Code, oder diese Anfrage wurde bereits bearbeitet.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 hat Ihre Anfrage genehmigt.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>Ihre Anfrage wurde genehmigt.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 hat Ihre Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Ihre Anfrage wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>Anfrage abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Partnerfreigabe anfordern</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Geben Sie diese %1 Zeichen fehlerfrei ein:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Geben Sie diese %1 Zeichen ein:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Wird angefordert...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>Passwortanfrage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Warten Sie auf die Freigabe oder geben Sie den Code ein, den Sie erhalten:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Anfrage gesendet</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Hier eingeben</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>Kontrollpartner in den Einstellungen hinzufügen</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in %1 s erneut.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Anfrage konnte nicht gesendet werden: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>Partnerfreigabe erforderlich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>Warten Sie auf die Freigabe oder geben Sie den Code ein, den Sie erhalten.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Wird angefordert...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Partnerfreigabe anfordern</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>Oder geben Sie den Code Ihres Partners ein:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Code hier eingeben</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Anfrage konnte nicht gesendet werden: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>Fügen Sie in den Einstellungen einen Kontrollpartner hinzu, um schneller eine Antwort zu erhalten.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>Ihre Stoppanfrage wurde genehmigt. Die ausgewählten Pläne wurden gestoppt.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Anfrage genehmigt</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>Code akzeptiert. Die ausgewählten Pläne wurden gestoppt.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>Ihre Anfrage wurde abgelehnt.

Grund: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Ihre Anfrage wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Anfrage abgelehnt</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>Pause entfernen</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>Pause hinzufügen</translation>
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
        <translation>Browser unter der Maus in den Vordergrund holen</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>Jedes Browserfenster wird in den Vordergrund geholt, sobald Sie die Maus darüber bewegen. Kann die URL-Erkennung verbessern.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>Sehr beliebte Websites immer am Titel erkennen</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>Sehr beliebte Websites immer anhand des Titels erkennen. (Empfohlen)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>Beliebte Websites am Titel erkennen, wenn URL fehlt</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>Beliebte Websites anhand des Titels erkennen, falls der Browser keine URL liefert.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>Titel/URL kürzlich besuchter Websites zwischenspeichern</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>Titel/URL kürzlich besuchter Websites zwischenspeichern. Kann die URL-Erkennung verbessern.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>Leere URL beim Blockieren aller Websites einbeziehen</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>Wenn alle Websites blockiert werden und keine URL ermittelt wurde, die Website trotzdem blockieren.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Browser blockieren, wenn Website-Sperre fehlschlägt &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>Browser blockieren, wenn er die Website auf Befehl nicht schließt. Mit Vorsicht verwenden! Ungespeicherte Arbeit kann verloren gehen.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Browser-Tab neu laden, wenn URL fehlt &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>Browser-Tab neu laden, wenn der Browser keine URL liefert. Sicherer als das Blockieren des Browsers, aber trotzdem mit Vorsicht verwenden! Ungespeicherte Arbeit kann verloren gehen.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Browser blockieren, wenn URL fehlt &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>Browser blockieren, wenn er keine URL liefert. Mit Vorsicht verwenden! Ungespeicherte Arbeit kann verloren gehen.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Browser blockieren, wenn Add-on fehlt &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>Browser blockieren, wenn das Add-on nicht installiert oder aktiviert ist. Mit Vorsicht verwenden! Ungespeicherte Arbeit kann verloren gehen.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Browser blockieren ohne Bedienungshilfen-Zugriff &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>Alle Browser blockieren, wenn die Berechtigung für Bedienungshilfen entzogen wird. Die Browser bleiben blockiert, bis die Berechtigung in den Systemeinstellungen wieder erteilt wird.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Browser blockieren, wenn umbenannt &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>Browserfenster blockieren, wenn es umbenannt wurde. Mit Vorsicht verwenden! Ungespeicherte Arbeit kann verloren gehen.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Weitere Browserfenster blockieren &lt;i&gt;(Vorsicht!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>Erlaubt nur EIN Browserfenster gleichzeitig. Weitere Fenster desselben Browserprozesses werden geschlossen. Mit Vorsicht verwenden! Ungespeicherte Arbeit kann verloren gehen.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>Browser-Add-ons</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>Zum Installieren klicken: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Unser Add-on für Chrome installieren.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Unser Add-on für Firefox installieren.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>Ohne das Add-on zählt die Aktivität die Zeit eines Browsers für die Website, die im Fenstertitel steht, andernfalls für den Browser selbst. Mit dem Add-on zählt jede Seite unter ihrer eigenen Adresse.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>Dieser Plan sperrt das gesamte Internet!</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>Dieser Plan sperrt beim Start 1 Stunde lang alle sozialen Netzwerke.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>Dieser Plan erlaubt 5 Minuten Nachrichten pro Stunde.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>Dieser Plan hilft Ihnen, E-Mails nicht mehr so oft abzurufen.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>Mit diesem Plan konzentrieren Sie sich nach der Pomodoro-Technik in kurzen Abschnitten auf Ihre Arbeit!</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>Dieser Plan sperrt rund um die Uhr alle Seiten für Erwachsene.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>Dieser Plan sperrt alle Steam-Spiele</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>Dieser Plan hält Sie jeden Abend ab 21 Uhr von Ihrem Computer fern.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>Dieser Plan gibt Ihnen nach jeder Stunde Arbeit 5 Minuten Pause.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>Plantyp ändern</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>Zeitmodus ändern</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, aber die Änderung konnte nicht gespeichert werden: settings.ini kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>Kein Planname angegeben</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>Plan nicht gefunden: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time wird nur für Schnell-Timer-Pläne unterstützt (Plan „%1“ hat den Typ %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart wird nur für Schnell-Timer-Pläne unterstützt (Plan „%1“ hat den Typ %2). Verwenden Sie stattdessen --start/--stop.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>Die Zeit darf höchstens %1 Minuten betragen.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>Plan „%1“ konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>Plan „%1“ gestartet</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>Plan „%1“ ist bereits aktiv</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>Plan „%1“ ist bereits gestoppt</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>Plan „%1“ kann nicht gestoppt werden: Er hat erzwungenen Schutz und kann bis zu seinem Ablauf auf keine Weise gestoppt werden.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>Plan „%1“ kann nicht gestoppt werden: Er hat Zufallszeichen-Schutz und kann nicht über die Befehlszeile gestoppt werden.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>Falsches Passwort für Plan „%1“.</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>Plan „%1“ konnte nicht gestoppt werden</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>Plan „%1“ gestoppt</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>Die Zeit muss größer als die aktuelle Restzeit sein (%1:%2).</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>Plan „%1“ verlängert (%2 min)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>Plan „%1“ ist passwortgeschützt. Verwenden Sie: %2 --stop "%1" --password "Ihr_Passwort"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>Zu viele falsche Passwörter für Plan „%1“. Versuchen Sie es in %2 s erneut.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>Die Cloud hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>Das Cloud-Konto ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>Sie müssen angemeldet sein.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>Für Kontrollpartner benötigen Sie ein eigenes Konto. Bitte melden Sie sich an.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>Arbeitsdauer</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Pausendauer</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>Vorlaufzeit</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>Unterbrechungslimit</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>Mindestverzögerung vor dem Unterbrechen</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>Limit für übersprungene Pausen</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Schutz beim Beenden</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>Schutz beim Unterbrechen</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>Schutz beim Überspringen von Pausen</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>Sperrart</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>Regeltyp</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>Gesperrte Websites</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>Gesperrte Apps</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Zeitplan: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>Neuen Plan erstellen: „%1“</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>Status: Deaktiviert (Sie können ihn nach der Prüfung aktivieren)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Zeitplan:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>Schutz: Zufällig (Standard)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>erster Bericht</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>↓ %1% seit %2 (%3 Std./Tag → %4 Std./Tag)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>Keine Änderung seit %1 (%2 Std./Tag)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>↑ %1% seit %2 (%3 Std./Tag → %4 Std./Tag)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>letzter Bericht</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | ↓ %1% gegenüber %2</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | ↑ %1% gegenüber %2</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | %1 Berichte im Zeitraum</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>Nutzung: %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>Erstellt am %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>Fokus bei der Arbeit</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Ablenkungen während der Arbeitszeit blockieren</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Social Media begrenzen</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Zeit für Social Media begrenzen</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Inhalte für Erwachsene blockieren</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>Inhalte für Erwachsene und NSFW-Inhalte blockieren</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Bildschirmpausen</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Regelmäßig Pausen vom Bildschirm machen</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Digital Detox</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Alle Ablenkungen für tiefe Konzentration blockieren</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Spielzeit begrenzen</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>Zeit für Spiele begrenzen</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>Eigene Sperren</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>Bei der Einrichtung hinzugefügte eigene Websites</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>Komplett sperren</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>Bildschirmpause</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>Sanfte Erinnerungen</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>Streng, aber flexibel</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>Immer aktiv (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Werktags 9–17 Uhr</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>Eigene Zeiten</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>Bei Bedarf</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>Die Update-Datei wurde entfernt. Starten Sie die Anwendung neu, um das Update durchzuführen.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>Das heruntergeladene Update konnte nicht verifiziert werden und wurde gelöscht.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>Update vom Benutzer abgebrochen oder Authentifizierung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>Enddatum anklicken</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>Startdatum anklicken</translation>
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
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>Nur dieses Gerät</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (dieses Gerät)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n Gerät</numerusform><numerusform>%n Geräte</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>%1-Helfer</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>App-Name:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>Prozessname:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>Prozesspfad:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>Fenstertitel:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>Fensterklasse:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>Programmsignatur:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n Fenster)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n Fenster)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>Aktiv: %1 min</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>Leerlauf: %1 min</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>Heute aktiv: %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>Wird angefordert...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>Partnerfreigabe erforderlich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>Ihre Kontrollpartner müssen diesen Änderungen zustimmen:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>Warum möchten Sie diese Änderungen vornehmen?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>Freigabe bei Partnern anfordern</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>Freigabecode:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Anfrage abbrechen</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>Notfall-Stoppcodes sind für diese Installation nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(Klicken Sie irgendwo, um diese Meldung zu schließen)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>Möchten Sie mehr Zeit hinzufügen für den Plan:</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>Bereit für eine Pause? Legen Sie die Zeit fest für den Plan:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>Bereit zum Fokussieren? Legen Sie die Zeit fest für den Plan:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Verzögerung vor %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Wird installiert...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Aktueller Benutzer</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Alle Benutzer</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>Legen Sie fest, ob %1 mit Ihrem Computer gestartet wird</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>Diese Änderung ist bei aktivierten Plänen nicht erlaubt.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Master-Passwort</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>Die Anzahl der Zufallszeichen, die Sie abtippen müssen, um auf Zelmora zuzugreifen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>Passwörter stimmen überein</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Zufallszeichen</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>Wenn ein Master-Passwort festgelegt ist, fragt %1 nach dem Passwort, bevor der Zugriff auf das Hauptfenster erlaubt wird.
(Empfohlen für geschäftliche Nutzung oder Kindersicherung)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>„Minimiert starten“ ist bei Verwendung eines Master-Passworts erforderlich.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>Wenn aktiviert, startet %1 ausgeblendet. Klicken Sie auf das Tray-Symbol, um es anzuzeigen.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>Wählen Sie die Schriftgröße. Alle Änderungen werden nach einem Neustart der Anwendung übernommen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>Wählen Sie die Sprache der Anwendung. Alle Änderungen werden nach einem Neustart der Anwendung übernommen</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>Wenn aktiviert, verwendet %1 dunklere Farben für die Benutzeroberfläche, um die Augen zu schonen.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Update-Kanal</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>Nur empfohlene Updates</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>Alle Updates sofort</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>Protokollierung: Ein</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>Änderungsprotokoll öffnen</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>Update-Methode</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>Wochenbeginn</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>Legen Sie fest, mit welchem Tag die Woche für Zeitpläne, Statistiken und wöchentliche Zurücksetzungen beginnt.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>Tageswechsel (Stunden nach Mitternacht)</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>Legen Sie fest, wie viele Stunden nach Mitternacht Pläne und Statistiken zurückgesetzt werden (Standard 4 Uhr).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>Einstellungen täglich sichern</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>Ihre Einstellungen werden in Ihrem Benutzerprofil gesichert unter Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>24-Stunden-Format verwenden</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>Ob das 24-Stunden-Format verwendet wird. Wenn deaktiviert, wird nach Möglichkeit AM/PM verwendet.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>Änderungen der Schriftgröße werden nach einem Neustart der Anwendung übernommen.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>Änderungen der Sprache werden nach einem Neustart der Anwendung übernommen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Update verfügbar: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>Legen Sie fest, ob %1 vor Updates nachfragt oder sie automatisch installiert.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>Zu importierende Pläne auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>Wählen Sie einen oder mehrere Pläne zum Importieren aus.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>Standardpläne</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>Community-Pläne</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>Dieser Code wurde bereits verwendet.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>Der Code ist ungültig oder abgelaufen.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Alter Stoppcode (offline)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>Sie können Ihren Stoppanfrage-Code an den Zelmora-Support senden. Bitte geben Sie uns Zeit, Ihre Anfrage zu prüfen. Bei Genehmigung erhalten Sie einen Stoppcode.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>Stoppanfrage-Code:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Stoppcode:</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>Diese Stunde noch %1</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>Heute noch %1</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>Diese Woche noch %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>An diesem Tag noch %1</numerusform>
            <numerusform>In diesen %n Tagen noch %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>Diese Woche noch %1</numerusform>
            <numerusform>In diesen %n Wochen noch %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>Diesen Monat noch %1</numerusform>
            <numerusform>In diesen %n Monaten noch %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>In diesem Zeitraum (%2) noch %1</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>Noch %1 von diesem Limit</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>Noch %1 bis zum Stundenziel</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>Noch %1 bis zum Tagesziel</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>Noch %1 bis zum Wochenziel</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>Noch %1 bis zum Ziel dieses Tages</numerusform>
            <numerusform>Noch %1 bis zum Ziel dieser %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>Noch %1 bis zum Ziel dieser Woche</numerusform>
            <numerusform>Noch %1 bis zum Ziel dieser %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>Noch %1 bis zum Ziel dieses Monats</numerusform>
            <numerusform>Noch %1 bis zum Ziel dieser %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>Noch %1 bis zum Ziel dieses Zeitraums (%2)</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>Noch %1 bis zu diesem Ziel</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>%1 Nutzung pro Tag</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%1 Nutzung pro Tag</numerusform>
            <numerusform>%1 Nutzung alle %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%1 Nutzung pro Woche</numerusform>
            <numerusform>%1 Nutzung alle %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%1 Nutzung pro Monat</numerusform>
            <numerusform>%1 Nutzung alle %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%1 Nutzung pro %2</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>%1 Nutzung insgesamt</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>Ziel: %1 pro Tag</numerusform>
            <numerusform>Ziel: %1 alle %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>Ziel: %1 pro Woche</numerusform>
            <numerusform>Ziel: %1 alle %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>Ziel: %1 pro Monat</numerusform>
            <numerusform>Ziel: %1 alle %n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>Ziel: %1 pro %2</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>Ziel: %1 insgesamt</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>Diese Stunde keine Zeit mehr übrig</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>Heute keine Zeit mehr übrig</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>Diese Woche keine Zeit mehr übrig</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>An diesem Tag keine Zeit mehr übrig</numerusform>
            <numerusform>In diesen %n Tagen keine Zeit mehr übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>Diese Woche keine Zeit mehr übrig</numerusform>
            <numerusform>In diesen %n Wochen keine Zeit mehr übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>Diesen Monat keine Zeit mehr übrig</numerusform>
            <numerusform>In diesen %n Monaten keine Zeit mehr übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>In diesem Zeitraum (%1) keine Zeit mehr übrig</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>Keine Zeit mehr übrig in diesem Limit</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>Stundenziel erreicht</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>Tagesziel erreicht</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>Wochenziel erreicht</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>Ziel dieses Tages erreicht</numerusform>
            <numerusform>Ziel dieser %n Tage erreicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>Ziel dieser Woche erreicht</numerusform>
            <numerusform>Ziel dieser %n Wochen erreicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>Ziel dieses Monats erreicht</numerusform>
            <numerusform>Ziel dieser %n Monate erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>Ziel dieses Zeitraums (%1) erreicht</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>Festgelegtes Ziel erreicht</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>Listennamen eingeben</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>Liste „%1“ existiert bereits</translation>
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
        <translation>Anmeldefunktion nicht verfügbar.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>Angemeldet als: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>Dieses Fenster wird automatisch geschlossen.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>Single Sign-On fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Windows-Benutzername: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Windows-E-Mail: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>Bitte geben Sie die obigen Angaben an Ihren &lt;b&gt;Systemadministrator&lt;/b&gt; weiter, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>Klicken Sie auf OK, um dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>Single Sign-On ausstehend</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>Benutzername: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - Konzentriert und produktiv bleiben</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>Einen Plan nach Name oder UUID starten</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>Einen Plan nach Name oder UUID stoppen</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>Einen Plan starten oder, falls schon aktiv, seine Zeit verlängern, nach Name oder UUID</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>Zeit in Minuten (für --start oder --restart)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>Alle Pläne mit ihrem Status auflisten</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>Passwort für geschützte Pläne</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>Intern: vom Updater gestartet</translation>
    </message>
    <message>
        <source>There are no plans.</source>
        <translation>Es gibt keine Pläne.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Planname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 ist nur zusammen mit %2 gültig.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>Abmelden ist im Modus der automatischen Anmeldung nicht möglich!
Aktuell angemeldet als: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Abmelden?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>Aktuell angemeldet als: %1
Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>KI-Coach</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Doku</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>Position allgemeiner Benachrichtigungen</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Bildschirmposition der Zelmora-Benachrichtigungen</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>Position der KI-Coach-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>Legen Sie fest, wo Benachrichtigungen zu KI-Coach-Berichten auf dem Bildschirm erscheinen</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>Töne abspielen, wenn Pläne gestartet, gestoppt, unterbrochen werden usw.</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>Sperrbenachrichtigungen</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>Eine Meldung anzeigen, wenn etwas blockiert wurde, und warum</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>Benachrichtigungstöne während der Ruhezeiten stummschalten</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>Beginn der Ruhezeiten</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>Ende der Ruhezeiten</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>Feste Intervalle: Schwelle Normal/Niedrig</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>Trennwert zwischen Benachrichtigungen für normale und für knappe Restzeit (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>Feste Intervalle: Benachrichtigen alle (Normal)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>Wie oft Benachrichtigungen oberhalb der Schwelle erscheinen (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>Feste Intervalle: Benachrichtigen alle (Niedrig)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>Wie oft die Benachrichtigung unterhalb der Schwelle erscheint (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>Tägliche Bildschirmzeit-Warnung</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>Eine Benachrichtigung anzeigen, wenn die tägliche Bildschirmzeit die Schwelle überschreitet</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>Schwelle werktags (Stunden)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>Nach so vielen Stunden Bildschirmzeit an Werktagen warnen (Mo–Fr)</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>Schwelle am Wochenende (Stunden)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>Nach so vielen Stunden Bildschirmzeit am Wochenende warnen (Sa–So)</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>Was möchten Sie erreichen?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>Wie streng soll es sein?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>Wann soll blockiert werden?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>Alles bereit!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>Willkommen bei %1 – richten wir alles für Sie ein</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>Bitte wählen Sie mindestens ein Ziel aus</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Einrichtung überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>Pläne erstellen</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>Partner-Freigabe (erforderlich)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>Partner-Freigabe</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>Einem Kontrollpartner erlauben, diesen Schutz aufzuheben</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Partnerfreigabe anfordern</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Geben Sie diese %1 Zeichen fehlerfrei ein:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Geben Sie diese %1 Zeichen ein:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Anfrage gesendet</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Warten Sie auf die Freigabe oder geben Sie den Code ein, den Sie erhalten:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Hier eingeben</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>Unterbrechen für:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Kontrollpartner hinzufügen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Für diesen Plan gibt es bereits eine ausstehende Anfrage. Wenn Sie eine neue Anfrage erstellen, wird die bestehende abgebrochen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Wird angefordert...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>Plan „%1“ unterbrechen</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>Erlaubnisliste von Plan „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>Plan „%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>Plan „%1“ stoppen</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in %1 s erneut.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>Die Zeichen stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Anfrage konnte nicht gesendet werden: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>Freigabe ausstehend</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Anfrage genehmigt</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>Code akzeptiert.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>Für diesen Plan stehen Änderungen aus, die ein Kontrollpartner freigeben muss.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>Geben Sie den Code Ihres Partners ein oder warten Sie auf die Freigabe:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Code hier eingeben</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Anfrage abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>Ihr Plan hat erzwungenen Schutz. Bitten Sie Ihren Kontrollpartner, das Überspringen dieser Pause freizugeben.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>Ihr Plan hat erzwungenen Schutz. Bitten Sie Ihren Kontrollpartner, das Aufschieben dieser Pause freizugeben.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>Ihr Plan hat erzwungenen Schutz. Bitten Sie Ihren Kontrollpartner, das Stoppen dieses Plans freizugeben.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>Pause überspringen</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Zeit verlängern</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>Plan stoppen</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Stoppcode anfordern</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>Aufschieben oder überspringen?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>Überspringen?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>Aufschieben?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Aufschieben</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>Möchten Sie die Pause aufschieben oder überspringen?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>Möchten Sie die Pause überspringen?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>Möchten Sie die Pause aufschieben?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>Aufschubdauer festlegen</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>Aufschubdauer festlegen:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>Plan stoppen?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>Möchten Sie diesen Plan wirklich stoppen? Der Plan wird dadurch vollständig deaktiviert.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Für diesen Plan gibt es bereits eine ausstehende Anfrage. Wenn Sie eine neue Anfrage erstellen, wird die bestehende abgebrochen.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Warten auf Benutzer</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>Zeit für eine Pause!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>Sie können in %1 weiterarbeiten.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>Überspringen möglich in %1</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(Maus bewegen, um fortzufahren)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>Aktion bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>Planinformationen</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Planname</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>Geben Sie hier den Namen Ihres Plans ein</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Ein Plan mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>Der Planname kann nicht geändert werden, solange der Plan aktiviert ist und Sie Kontrollpartner haben.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>Geben Sie hier eine Beschreibung ein</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Statusänderung</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>Nutzung des Zeitziels</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>Nutzung des Zeitlimits</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>Beginnt bald</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>Endet bald</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>Feste Intervalle</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Timer anzeigen</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>Leerlauf-Timeout</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>Mit Geräten synchronisieren:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>Strafmodus (Websites)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Nach wiederholten Sperren werden Sie mit KEINEM Internet bestraft (über Ihre Sperrmethode für Apps). Vorsicht! Ungespeicherte Arbeit kann verloren gehen!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>Strafmodus (Anwendungen)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Nach wiederholten Sperren werden Sie mit KEINEN Apps bestraft (über Ihre Sperrmethode für Apps). Vorsicht! Ungespeicherte Arbeit kann verloren gehen!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>Anzahl der Sperren</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>Wiederholungszeitraum (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>Dauer der Strafe (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>Bildschirmzeit-Warnung</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>Sie sind heute schon %1 Std. %2 Min. am Bildschirm.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>Pomodoro endet in 30 s</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>Sitzung endet in %1.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>Sitzung endet in 30 s.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>Pause beginnt in 1 Minute.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>Pause beginnt in 5 Minuten.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>Noch 5 Min. Nutzung</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>Noch 1 Min. Nutzung</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>Noch 30 s Nutzung</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>Noch 10 s Nutzung</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>Noch 5 Min. bis zum Ziel</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>Ziel gestartet!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>Ziel erreicht!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>Aufruf gestartet
%1 erlaubt</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>Aufruf beendet
%1 Pause</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>Pause beendet</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>Zeitlimit zurückgesetzt auf %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>Zeitziel zurückgesetzt auf %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>Unterbrechungen/Aufrufe zurücksetzen</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>Beginnt in 30 s</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>Beginnt in 5 Minuten</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>Unterbrechung endet in %1 Sekunden.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>Der Browser wurde blockiert, weil die URL nicht ermittelt werden konnte. Bitte stoppen Sie die Pläne und installieren Sie unser Add-on!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>Befehle in der Zwischenablage geschützt</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>Aktion geschützt durch %1!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>%1 ist blockiert, solange ein Plan aktiviert ist!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>Keine Änderung von Datum und Uhrzeit, solange ein Plan läuft!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>%1 ist blockiert, solange ein Plan läuft!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>Der Plan kann nicht bearbeitet werden, während ein anderer Plan bearbeitet wird.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>Plan nicht bearbeitbar</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>Der Browser wurde blockiert, weil das Sperren der Website fehlgeschlagen ist.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>Prozess beendet</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>Strafe: noch %1</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>Strafmodus ist aktiv</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>Sperrversuch %1 von %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>Zwischenablage geleert</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>Sie haben die maximale Anzahl an Plänen erreicht!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>Erzwungen</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>Ein Plan mit dem Namen „%1“ existiert bereits. Bitte benennen Sie den Plan vor dem Schließen um.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>Ein Plan mit dem Namen „%1“ existiert bereits. Bitte benennen Sie den Plan vor dem Speichern um.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>Diese Änderungen müssen von einem Kontrollpartner freigegeben werden, bevor sie übernommen werden können.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>Sie haben festgelegt, alle Anwendungen zu blockieren, aber Ihre Erlaubnisliste enthält keine Anwendungen. Möchten Sie wirklich alle Anwendungen blockieren?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>Der Planstatus kann während der Bearbeitung nicht geändert werden!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>Ein Plan ohne ausgewählten Zeitplan kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>Ein Plan ohne ausgewählten Typ kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>Der Plan hat einen erzwungenen Vorlauf und kann nicht gestoppt werden. Der Plan beginnt in %1.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>in Bereitschaft</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>im Leerlauf</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>in der Pause</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>Der Plan hat erzwungenen Schutz, solange er %1 ist, und kann nicht gestoppt werden.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>Ein erzwungener Plan ohne Ende kann nicht gestartet werden!</translation>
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
        <translation>Aufschieben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Unterbrechen</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>Erneut aufschieben</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>Erneut unterbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Zeit zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>Aufrufe zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>Pausen zurücksetzen</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Zeit verlängern</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>Jetzt Pause</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>Zeit überspringen</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>Verzögerung überspringen</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>Website zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>App zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>Website zur Erlaubnisliste hinzufügen</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>App zur Erlaubnisliste hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Timer ausblenden</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Timer anzeigen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Stoppcode anfordern</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>An Bibliothek senden</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>Pläne mit großer Eintragsliste können nicht bearbeitet werden, solange Pläne aktiviert sind.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>Sie können einen aktivierten Plan nicht umbenennen, solange Sie Kontrollpartner haben. Stoppen Sie zuerst den Plan, um ihn umzubenennen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>Möchten Sie diesen Plan wirklich löschen?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>Bitte geben Sie vor dem Einreichen eine Beschreibung für den Plan ein.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>Damit wird Ihr Plan an die Zelmora-Bibliothek gesendet. Nach Genehmigung steht er der Zelmora-Community zur Verfügung. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>Plan erfolgreich an die Bibliothek gesendet. Danke für Ihren Beitrag!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>Der Plan konnte nicht an die Bibliothek gesendet werden.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>Erzwungen</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>Planaktionen</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>Plan bearbeiten</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>Benennen Sie Ihren Plan</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Ein Plan mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Name</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>Überspringdauer festlegen</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>Überspringdauer:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>%1 Nutzung, %2 Pause</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>Keine Zeit mehr übrig</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Konzentriert bleiben</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Keine Regel festgelegt</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Alle Aufrufe (%1) verbraucht</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 Nutzung</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>%1 Pause</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 Pause übrig</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 bis zum Leerlauf-Reset</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 Pause in %2</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(Alle %1)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%1 Pause alle %2</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 genutzt)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 Aufschub übrig</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 Unterbrechung übrig</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 bis zum verzögerten Stopp</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Warten auf Benutzer</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Kein Zeitplan ausgewählt</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(Plan nicht aktiviert)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 bis zum Start (%2)</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>%1 bis zum Ende der Pause</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 bis zum Ende (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 Startverzögerung</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>%1 kurze Pause</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>%1 lange Pause</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>Ganztägig aktiv</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>%1 bis zum Ende des Intervalls</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 übrig in der Sitzung</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Kein Zeitplan festgelegt</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>Abgelaufen am %1</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>Plan endet %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Heute keine Sitzungen</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 bis zur nächsten Sitzung</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Tag %1 von %2</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>Kein Passwort festgelegt</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>Passwort für aktiven Zustand festgelegt</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>%1 Verzögerung (aktiv)</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>Passwort für inaktiven Zustand festgelegt</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>%1 Verzögerung (inaktiv)</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>Erzwungener Modus aktiviert</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>Aufschub (%1) aktiviert</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>Unterbrechung (%1) aktiviert</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>Pause aufschieben aktiviert</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>Unterbrechen aktiviert</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>Zugewiesene Pläne</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>Ihre Pläne verwalten</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Plan hinzufügen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Schnelleinrichtung</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ Updates abonniert</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ Updates abonnieren</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ Sie wurden abgemeldet.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ Einstellungen aktualisiert!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ Sie haben abonniert! Danke, dass Sie auf dem Laufenden bleiben.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>Bleiben Sie auf dem Laufenden – Produktneuheiten, Tipps &amp; Blogbeiträge</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>Wählen Sie aus, was Sie erhalten möchten:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>Produkt-Updates (neue Funktionen &amp; Versionen)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>Blogbeiträge &amp; Tipps</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Betatests (früher Zugang zu neuen Funktionen)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>Sie haben noch keine Pläne.

Klicken Sie auf „Schnelleinrichtung“, um in weniger als einer Minute loszulegen,
oder auf „Plan hinzufügen“, um einen neuen Plan zu erstellen.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>Pläne löschen</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>Entfernen Sie das Häkchen bei Plänen, die Sie behalten möchten:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>unbegrenzte Aufrufe</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n Aufruf</numerusform>
            <numerusform>%n Aufrufe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>%1 Nutzung, dann</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>Aufrufe: %1/unbegrenzt</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>Aufrufe: %1/%n</numerusform>
            <numerusform>Aufrufe: %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>Ziel von %1 festgelegt</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>Limit von %1 festgelegt</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>%1 Pause bis zum
Pomodoro %2 von %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 Fokus bis zur Pause (%2)
Pomodoro %3 von %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 bis zum Ende
Pomodoro %2 von %3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%n Pomodoro à %1</numerusform>
            <numerusform>%n Pomodoros à %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>%n Pomodoro pro Runde</numerusform>
            <numerusform>%n Pomodoros pro Runde</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Heute um %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>%1 bis zur Startzeit</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Morgen um %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>Aktiver Schutz: %n Zufallszeichen</numerusform>
            <numerusform>Aktiver Schutz: %n Zufallszeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>Inaktiver Schutz: %n Zufallszeichen</numerusform>
            <numerusform>Inaktiver Schutz: %n Zufallszeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>%1 von %n Aufschub genutzt</numerusform>
            <numerusform>%1 von %n Aufschüben genutzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>%1 von %n Unterbrechung genutzt</numerusform>
            <numerusform>%1 von %n Unterbrechungen genutzt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>Sie können den Plan NICHT stoppen, solange er aktiv ist. Bitte seien Sie sicher, dass Sie wissen, was Sie tun</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>Sie können den Plan NICHT stoppen, solange er in Bereitschaft ist. Bitte legen Sie auf der vorherigen Seite ein Enddatum fest.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>Sie können einen Pausenbildschirm NICHT überspringen. Bitte seien Sie sicher, dass Sie wissen, was Sie tun</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>Schutz im aktiven Zustand</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>Hürde zum Stoppen des Plans im aktiven Zustand</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>Stoppverzögerung im aktiven Zustand (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>Aktiven Schutz vor dem Start anwenden (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>Verwendet aktiven Schutz im Vorlauf zum geplanten Start, während der Plan in Bereitschaft ist</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>Schutz in Bereitschaft</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>Hürde zum Stoppen des Plans in Bereitschaft</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>Stoppverzögerung in Bereitschaft (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>Wartezeit, bevor der Plan tatsächlich stoppt</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pause überspringen</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>Hürde zum Überspringen eines Pausenbildschirms</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>Überspringlimit (pro Tag)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>Maximale Anzahl übersprungener Pausen pro Tag</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>Pause aufschieben</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Unterbrechen</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>Hürde zum Aufschieben eines Pausenbildschirms</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>Hürde zum Unterbrechen des Plans</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>Aufschublimit (pro Tag)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>Unterbrechungslimit (pro Tag)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>Maximale Anzahl aufgeschobener Pausen pro Tag</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>Maximale Anzahl erlaubter Unterbrechungen pro Tag</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>Aufschubdauer (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>Unterbrechungsdauer (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>Maximale Dauer jedes Pausenaufschubs</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>Maximale Dauer jeder Unterbrechung</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>Zur Erlaubnisliste hinzufügen</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>Hürde zum Hinzufügen von Websites oder Apps bei aktiviertem Plan</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>Bearbeitungsschutz</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>Hürde zum Bearbeiten des Plans in jedem Zustand oder zum Löschen im gestoppten Zustand</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>Erzwungen</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Ungeschützt</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Zufallszeichen</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>Passwort festgelegt</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>Zufallszeichen</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>Eigenes Passwort</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Fehlerfrei</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>Bei einem Tippfehler müssen Sie von vorn beginnen!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Sperrliste</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>Limitliste</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>Zielliste</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>Aufruflimit</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>Bildschirmpause</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(enthält %1)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(beginnt mit %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(endet mit %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>Platzhalter/Regex</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 entspricht %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1 T</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 Minute </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 Minuten </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 Stunden </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 Stunde </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 Tag </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 Tage </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n Woche </numerusform>
            <numerusform>%n Wochen </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>In die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (Kopie %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>An die Arbeit!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>Plan gestartet</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>Plan abgeschlossen. Gut gemacht!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>Plan gestoppt</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>Plan abgelaufen</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Zeit für eine Pause</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>Plan in Bereitschaft</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Warten auf Benutzer</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>Warten auf Aktivität</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>Plan unterbrochen</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Pausenzeit</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>Plan aktualisiert</translation>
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
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>Verzögerung vor dem Start</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Bildschirmpause nach %1</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Beim Stoppen erneut anzeigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Sitzungsdauer</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>Sie können keinen Zeitraum festlegen, der kürzer als der vorherige ist: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>Sie dürfen %1 nicht beenden.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>%1 kann nicht beendet werden, da es noch lädt.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>%1 kann nur beendet werden, wenn alle Pläne deaktiviert sind.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>Plantyp (Bildschirmpausen)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>Pausendauer (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>Wie lange möchten Sie Pause machen?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>Pause alle (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>Pausen erfolgen nach dieser Zeit der Nutzung Ihres Computers bzw. der Ablenkungen.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>Mindestpause (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>Überspringen ist erst möglich, wenn diese Zeit vergangen ist. 0 bedeutet kein Minimum.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>Plantyp (Konzentriert bleiben)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>Dieser Plan blockiert einfach die gewählten Apps/Websites, solange er aktiv ist.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>Plantyp (Gewohnheiten trainieren)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>Begrenzen Sie die Aufrufe (Nutzungen) der gewählten Apps/Websites.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>Maximale Aufrufe pro Tag</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>Wie oft Sie die Websites/Apps an einem Tag nutzen (aufrufen) können.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>Maximale Zeit pro Aufruf (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>Wie lange Sie die Websites/Apps jeweils nutzen können.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>Inaktivitäts-Timeout pro Aufruf (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>Der Aufruf endet automatisch nach dieser Zeit, wenn Sie die Websites/Apps nicht genutzt haben.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>Mindestpause nach einem Aufruf (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>Wie lange Sie warten müssen, bevor Sie die Websites/Apps wieder nutzen können.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Plantyp wählen</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>Konzentriert bleiben</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>Gewohnheiten trainieren</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Bildschirmpausen</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>Den gesamten Zugriff auf Ihren Computer sperren. Ideal für erzwungene Auszeiten, etwa nach der Arbeit oder zum Schlafen.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>Gewählte Websites oder Anwendungen vollständig blockieren – für reine, ungestörte Konzentration.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>Legen Sie ein „Zeitbudget“ für die Nutzung Ihres Computers fest, z. B. 4 Stunden pro Tag.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>Legen Sie ein „Zeitbudget“ für ablenkende Websites oder Anwendungen fest, z. B. 15 Minuten pro Stunde.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>Entwickeln Sie bewusste Gewohnheiten, indem Sie begrenzen, wie oft Sie bestimmte Websites oder Anwendungen pro Tag aufrufen können.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>Vermeiden Sie Burnout und müde Augen mit erzwungenen, regelmäßigen Pausen vom Computer zum Auftanken.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>Computer begrenzen</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>Ihren gesamten Computer begrenzen statt nur bestimmte Apps/Websites.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>Ihren gesamten Computer sperren statt nur bestimmte Apps/Websites.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>Plantyp (Zeitziel)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>Plantyp (Zeitlimit)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>Zeitmodus festlegen (Mehrtagesplan)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>Der Plan folgt dem unten stehenden Zeitplan. Tag 1 ist der Tag, an dem der Plan gestartet wurde.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Zurück zu den Tagen</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Zeitplan festlegen</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Ungerade Tage</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Gerade Tage</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>Nicht leere auswählen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>Eigene Abfolge</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>Aktive Abfolge:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>Übersprungene Abfolge:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>Schnell-Timer</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>Starten Sie eine zeitlich begrenzte Fokussitzung. Ideal für Arbeitssprints, mit Optionen für Startverzögerung, automatische Bildschirmpause und geplanten Start.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>Stellen Sie Ihren Fokus auf Autopilot. Erstellen Sie einen wiederkehrenden Wochenplan, um Gewohnheiten aufzubauen und Ihre produktive Zeit zu automatisieren.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>Arbeiten Sie in strukturierten Sprints mit geplanten Pausen. Diese beliebte Technik hilft, die Energie hochzuhalten und Burnout vorzubeugen.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>Mehrtagesplan</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>Gestalten Sie ein mehrtägiges Programm mit einem eigenen Zeitplan für jeden Tag. Ideal für bestimmte Projekte, Challenges oder Digital Detox.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>Zeitmodus festlegen</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>Zeitmodus festlegen (Pomodoro)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>Konzentrieren Sie sich eine Zeit lang auf Ihre Arbeit, machen Sie dann eine Pause und wiederholen Sie das.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>Anzahl Pomodoros</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>Die Gesamtzahl der Pomodoros.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>Pomodoro-Dauer</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>Die Dauer jedes Pomodoros. (hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>Dauer der kurzen Pause</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>Die Dauer jeder kurzen Pause. (hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>Pomodoros pro Runde</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>Nach einer Runde erhalten Sie eine längere Pause. Der Wert sollte kleiner als die Anzahl der Pomodoros sein, damit er eine Wirkung hat.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>Dauer der langen Pause</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>Wie lange Ihre Pause nach jeder Runde dauert (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>Auf Benutzer warten</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>Leerer Bildschirm während der Pausen</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Countdown, wenn der Computer im Ruhezustand/ausgeschaltet ist</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>Zeitmodus festlegen (Wochenplan)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>Zeitmodus festlegen (Wochenplan) – %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>Stellen Sie Ihren Plan mit einem vordefinierten Zeitplan auf Autopilot.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>Wählen Sie einen oder mehrere Tage aus, um ihren Zeitplan festzulegen.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>Tage mit bereits festgelegtem Zeitplan sind blau hinterlegt.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>Bürozeiten</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>Plan täglich automatisch aktivieren</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Zurück zu den Tagen</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Zeitplan festlegen</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>Enddatum: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Enddatum festlegen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>Dadurch werden alle vorhandenen Zeitintervalle gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>Zeitmodus festlegen (Schnell-Timer)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>Der Plan läuft nach dem Start für die angegebene Dauer.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Verzögerung vor %1</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Bildschirmpause nach %1</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>Startdialog für den Plan anzeigen</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Beim Stoppen erneut anzeigen</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Countdown, wenn der Computer im Ruhezustand/ausgeschaltet ist</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Sitzungsdauer</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>Immer aktiv (24/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>Pläne sind den ganzen Tag, jeden Tag aktiv</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>Werktags 9–17 Uhr</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>Aktiv während der üblichen Arbeitszeit, Montag bis Freitag</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>Eigene Zeiten</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>Legen Sie Ihren eigenen Zeitplan fest</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>Bei Bedarf</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>Pläne jederzeit manuell starten und stoppen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>Legen Sie fest, wann Ihre Pläne aktiv sein sollen.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>Alle Pläne werden deaktiviert erstellt. Aktivieren Sie sie im Tab „Pläne“, wenn Sie bereit sind.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>Geplanter Start</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>Kontrollpartner</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>Zelmora muss für diese Änderung möglicherweise neu gestartet werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>Sanfte Erinnerungen</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>Zeitlimit von 1 Stunde pro Tag. Kein Passwortschutz. Leicht zu unterbrechen oder zu stoppen.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>Streng, aber flexibel</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>Zeitlimit von 30 Minuten pro Tag. Schutz durch Zufallspasswort. Begrenzte Unterbrechungen.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>Komplett sperren</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>Vollständige Sperre mit starkem Passwortschutz. Keine Unterbrechungen oder Umgehungen.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>Legen Sie fest, wie streng Ihre Pläne die Sperren durchsetzen sollen.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>Sie können diese Einstellungen später jederzeit für jeden Plan einzeln anpassen.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> Wochen</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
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
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Aufrufe</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>Erste Aktivität: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>Letzte Aktivität: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>Aktiv: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>Am Bildschirm: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>Aufrufe: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>Tagessummen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Cannot clear item while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Eintrag kann nicht gelöscht werden, solange „Statistiken schützen“ aktiviert ist! (Einstellungen-&gt;System)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Aktive Zeit</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Aufrufe</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Verlauf kann nicht gelöscht werden, solange „Statistiken schützen“ aktiviert ist! (Einstellungen-&gt;System)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>Aktion bestätigen</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>Gesamten Verlauf löschen?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>Browser ausblenden</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>Bitte geben Sie einen Grund für Ihre Stoppanfrage an.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>Stoppanfragen an den Support sind für Sie deaktiviert!</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Stoppcode anfordern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Wird angefordert...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>Melden Sie sich an, um auf Ihre Kontrollpartner zuzugreifen.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>Sie haben bereits eine ausstehende Anfrage. Bitte warten Sie auf die Antwort des Supports.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Anfrage an den Zelmora-Support gesendet. Die Pläne stoppen nach Genehmigung automatisch, oder geben Sie unten den Code ein.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>Eine Anmeldung kann helfen, dieses Problem zu lösen.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>Mit Verzögerung genehmigt – Pläne stoppen um %1</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>Pläne auswählen, für die ein Stoppcode angefordert werden soll:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>Ihr Partner oder Zelmora benötigt eventuell einen Grund, um Ihre Anfrage zu genehmigen</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Partnerfreigabe anfordern</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Bei Zelmora anfordern</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora bietet keinen Support rund um die Uhr. Wir empfehlen, einen Kontrollpartner einzurichten, um schneller eine Antwort zu erhalten.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>Ihre E-Mail (für unsere Antwort):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Stoppcode:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Alter Stoppcode (offline)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Kontrollpartner hinzufügen</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Anfrage genehmigt</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>Code akzeptiert. Ihre Anfrage wurde genehmigt.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Anfrage abgelehnt</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>Für einen oder mehrere der ausgewählten Pläne gibt es bereits eine ausstehende Anfrage. Wenn Sie eine neue Anfrage erstellen, wird die bestehende abgebrochen.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>Ausstehende Anfrage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>%n Plan wird erstellt. Einschalten, um ihn sofort zu aktivieren.</numerusform>
            <numerusform>%n Pläne werden erstellt. Einschalten, um sie sofort zu aktivieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Zeitplan:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>Immer aktiv (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Werktags 9–17 Uhr</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>Bei Bedarf</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n Ziel</numerusform><numerusform>%n Ziele</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>Mit Geräten synchronisieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>Geräte werden geladen...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>Neue Geräte</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>Mindestens ein Gerät erforderlich</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>Ein Plan muss auf mindestens einem Gerät aktiv sein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>Von diesem Gerät entfernen?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>Dieser Plan wird von diesem Gerät entfernt, wenn Sie auf „Fertig“ klicken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>Ordnersynchronisierung (veraltet)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>Pläne und Einstellungen zwischen Geräten synchronisieren.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>Die Synchronisierung kann nicht deaktiviert werden, solange ein Plan aktiviert ist!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ausgehend</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (nicht nötig bei Verwendung der internen Uhr)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>%1-Prozess schützen</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>Startet den %1-Prozess neu, wenn er mit Tools wie dem Task-Manager oder der Aktivitätsanzeige beendet wird</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>%1-Konfiguration schützen</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>Diese Option schützt die Konfigurationsdateien von %1</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>Aggressiver Modus</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>Der aggressive Modus erkennt Websites und Apps schneller, verbraucht aber mehr CPU und Akku. (Für die meisten nicht empfohlen)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>Aktivitätsanzeige blockieren</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>Task-Manager blockieren</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>Blockiert den Task-Manager oder die Aktivitätsanzeige und bekannte ähnliche Tools vollständig</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>Terminal / iTerm blockieren</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>Eingabeaufforderung blockieren</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>Blockiert die Eingabeaufforderung/das Terminal, um Schummeln zu verhindern</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>Eingabeaufforderung/Skripte deaktivieren</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>Deaktiviert die Eingabeaufforderung / Skripte systemweit. Nicht aktivieren, wenn Sie Entwickler sind.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>Terminalbefehle schützen</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>Überwacht Terminalfenster und schließt sie, wenn geschützte Schlüsselwörter erkannt werden.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>%1-Verzeichnisse schützen</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>Verhindert, dass Benutzer die Installations-/Einstellungsverzeichnisse von %1 im Explorer/Finder anzeigen</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>Statistiken schützen</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>Schützt die Statistiken vor dem Löschen oder Deaktivieren. Diese Einstellung selbst kann nur deaktiviert werden, wenn alle Pläne gestoppt sind.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>Interne Uhr verwenden &amp; Zeit aus dem Internet beziehen</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>Mit dieser Option verwendet %1 eine eigene interne Uhr und prüft die Zeit über das Internet. Wenn Sie die Zeitzone Ihres Computers ändern, müssen Sie alle Pläne stoppen, damit %1 die Änderung übernimmt.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>Einstellungen für Datum &amp; Uhrzeit blockieren</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>Ändern von Datum &amp; Uhrzeit blockieren</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>Blockiert die Einstellungen für Datum &amp; Uhrzeit auf Ihrem Computer</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>W10/W11-PC-Einstellungen blockieren</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>Einstellungen „Benutzer &amp; Gruppen“ / „Sicherheit &amp; Datenschutz“ blockieren</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>Anhalten von Prozessen verhindern</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>Diese Option verhindert, dass %1-Prozesse angehalten werden (nur bei Bedarf aktivieren)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>Deinstallationsprogramme von Drittanbietern blockieren</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>Diese Option verhindert das Ausführen bestimmter Deinstallationsprogramme von Drittanbietern.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>PowerShell-Verlauf schützen</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>Diese Option schützt den PowerShell-Verlauf.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>Gastkonto schützen</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>Diese Option schützt das macOS-Gastkonto.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>Schutz vor Autostart-Bereinigern</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>Mit dieser Option bleibt %1 im Autostart, auch wenn ein Autostart-Bereiniger es deaktiviert (nur bei Bedarf aktivieren)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>Inaktive App-Fenster prüfen</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>Ermöglicht %1, App-Fenster zu blockieren, die geöffnet, aber gerade nicht aktiv sind. (Empfohlen)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>App-Prozesse im Hintergrund prüfen</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>Ermöglicht %1, App-Prozesse zu blockieren, die im Hintergrund laufen. Benötigt mehr CPU.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>Weitere Browserfenster prüfen</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>Ermöglicht %1, Websites zu blockieren, sobald der Browser sichtbar ist, auch wenn er nicht im Fokus ist.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>Minimierte Browserfenster prüfen</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>Ermöglicht %1, Websites zu blockieren, wenn der Browser minimiert oder von einer anderen Vollbild-App verdeckt ist. (Meist nicht empfohlen)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>App-Nutzung aufzeichnen (lokal)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Statistiken zur Anwendungsnutzung aktivieren. Hinweis: Diese Daten werden nur lokal auf Ihrem Computer gespeichert, wir können sie nicht sehen!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Website-Nutzung aufzeichnen (lokal)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Statistiken zur Website-Nutzung aktivieren. Hinweis: Diese Daten werden nur lokal auf Ihrem Computer gespeichert, wir können sie nicht sehen!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>Hintergrund-Apps/-Browser in Statistiken einbeziehen</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>Anwendungen und Websites erfassen, wenn sie geöffnet, aber nicht unbedingt im Fokus sind. Unter macOS wegen Systemeinschränkungen eventuell nicht 100 % genau.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>Inkognito-Browser in Statistiken einbeziehen</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>Inkognito-Browserfenster erfassen.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>Deinstallation verhindern</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>Wenn Sie versuchen, %1 zu deinstallieren, erhalten Sie eine Meldung, dass dies nicht erlaubt ist. Kann nur ausgeschaltet werden, wenn keine Pläne aktiviert sind.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>Installation/Updates verhindern (nicht empfohlen)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>Verhindert die Installation von %1-Updates, solange ein Plan aktiviert ist (NICHT empfohlen, da Ihre Version veralten kann).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>Benutzerwechsel verhindern</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>Deaktiviert die Windows-Funktion „Benutzer wechseln“, wenn ein Plan aktiviert ist.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>Abmelden verhindern</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>Verhindert das Abmelden von Windows, bis andere Apps geschlossen oder alle Pläne gestoppt sind. Verhindert außerdem, dass der Task-Manager verwendet wird, bevor %1 gestartet ist.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>Zwischenablage schützen</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>Verhindert, dass die Zwischenablage blockierte Websites und andere unzulässige Befehle enthält. Der Website-Schutz gilt bei Plänen vom Typ „Konzentriert bleiben“ oder wenn das Zeitlimit abgelaufen ist.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>Sperrmethode „Löschen“ für Anwendungen anzeigen &lt;i&gt;(Fortgeschrittene)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>Zeigt die Sperrmethode „Löschen“ für Anwendungen an. Nur für fortgeschrittene Benutzer.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>Timer-Fenster gezielt anzeigen (z. B. wenn Zeitlimit genutzt wird oder Aufruf läuft).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>Timer-Fenster für Zeitlimit-Pläne nur anzeigen, während die Zeit genutzt wird.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>Maximale Anzahl an Plänen</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>Import &amp; Export von Plänen aktivieren</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>Ermöglicht den Import und Export von Plänen als .ZMP-Dateien.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>KI-Fokus-Coach &amp; anonyme Datenerfassung</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>Teilen Sie anonymisierte Nutzungsdaten, um KI-Coaching und persönliche Empfehlungen zu ermöglichen. Ihre Daten werden unter einem anonymen Token gespeichert, das Ihrem Konto nicht zugeordnet werden kann.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>Automatische KI-Coach-Berichte</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>KI-Coach-Berichte automatisch erstellen und Sie benachrichtigen, wenn sie fertig sind</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>Meine Daten löschen</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>Alle Ihre anonymen Nutzungsdaten dauerhaft von unseren Servern löschen</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>Zustimmung zurückgesetzt. Der Dialog erscheint erneut, wenn der KI-Coach geöffnet wird.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>Upload-Status zurückgesetzt. Der nächste Upload enthält alle bisherigen Daten.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>Ihre Löschanfrage wurde angenommen. Ihre anonymen Daten werden in Kürze dauerhaft von unseren Servern entfernt.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>Aktivitätsdaten erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>Upload fehlgeschlagen. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>Anonyme Daten löschen</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>Dadurch werden alle Ihre anonymen Nutzungsdaten dauerhaft von unseren Servern gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>Anonyme Daten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>Daten konnten nicht gelöscht werden: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(Prozess nicht in der Erlaubnisliste)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Prozesspfad</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(App nicht in der Erlaubnisliste)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>App-Signatur</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Fensterklasse</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(Klasse nicht in der Erlaubnisliste)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(Fenster nicht in der Erlaubnisliste)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> Pfad nicht in der Erlaubnisliste</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(Website nicht in der Erlaubnisliste)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Endet mit</translation>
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
        <translation>Keine</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>ABGLEICH</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>Anfügen+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>Liste entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>Möchten Sie diese Liste wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>Ausschlussliste</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Erlaubnisliste</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>ABGLEICH</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>Listen bearbeiten</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>Liste entladen</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>Als Liste speichern</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>Sperrmethode </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>Wählen Sie die zu blockierenden Kategorien. Diese wurden anhand Ihrer Ziele vorgeschlagen.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Social Media</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>Video &amp; Streaming</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>Inhalte für Erwachsene</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>Blockiert Websites für Erwachsene und NSFW-Websites anhand des Titels</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>Eigene Websites (optional)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>Weitere URLs durch Kommas oder Zeilenumbrüche getrennt hinzufügen</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>Wählen Sie Ihr Design</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>Sie können dies später in den Einstellungen ändern</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>Legen Sie ein Zeitziel für die gewählten Apps/Websites fest. Der Fortschritt wird am Ende jedes Zeitintervalls zurückgesetzt.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>Legen Sie ein Zeitlimit für die gewählten Apps/Websites fest. Die erlaubte Zeit wird am Ende jedes Zeitintervalls zurückgesetzt.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>Zeitziel</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>Erlaubte Zeit</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>Pro Stunde/Minute</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>Pro Woche</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Pro Monat</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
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
        <translation>Ganztägig aktiv</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 bis zum Leerlauf-Reset</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 Pause in %2</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Konzentriert bleiben</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Keine Regel festgelegt</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 Aufschub übrig</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 Unterbrechung übrig</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 bis zum verzögerten Stopp</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 bis zum Start (%2)</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 bis zum Ende (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 Startverzögerung</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 übrig in der Sitzung</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Kein Zeitplan festgelegt</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 bis zur nächsten Sitzung</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>Keine weiteren Sitzungen</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Heute keine Sitzungen</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Warten auf Benutzer</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Kein Zeitplan ausgewählt</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Alle Aufrufe (%1) verbraucht</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 Pause übrig</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 Nutzung</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>%1 bis zur Pause</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>%1 Pause bis zum
Pomodoro %2 von %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 Fokus bis zur Pause (%2)
Pomodoro %3 von %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 bis zum Ende
Pomodoro %2 von %3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Heute um %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Morgen um %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>Plan endet am %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Tag %1 von %2</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>Weiteren eingeben</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>Bereits hinzugefügt!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>Update verfügbar!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>Version %1 ist bereit zur Installation.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Diese Version überspringen</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>Konzentriert bei der Arbeit</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Ablenkungen während der Arbeitszeit blockieren</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Social Media begrenzen</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Zeit für Social Media begrenzen</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Inhalte für Erwachsene blockieren</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>Websites für Erwachsene und NSFW-Websites blockieren</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Bildschirmpausen</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Regelmäßig Pausen vom Bildschirm machen</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Digital Detox</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Alle Ablenkungen für tiefe Konzentration blockieren</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Spielzeit begrenzen</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>Zeit auf Gaming-Plattformen begrenzen</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>Ein weiteres Browserfenster wurde blockiert.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>Add-on installieren</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>Add-on nicht gefunden. Der Browser wird in %1 Sekunden blockiert.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>Der Browser wurde blockiert, weil das Add-on nicht gefunden wurde. Bitte installieren Sie unser Add-on!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>während eines Aufrufs blockiert!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>blockiert, solange ein Plan aktiviert ist!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>Zuletzt besuchte Websites</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Eigene hinzufügen</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>Websites hier eingeben (eine pro Zeile)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1: einige Websites</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1: alle Websites</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>Website hinzufügen</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>Neuen Tab öffnen</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>Zur Startseite</translation>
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
        <translation>URL der Website eingeben</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Titel der Website eingeben</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>Ihr KI-Coach-Bericht ist fertig. Zum Anzeigen klicken.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>KI-Coach-Bericht</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>Der Aktivitätsverlauf war beschädigt. Er wurde als %1 aufbewahrt, und ein neuer, leerer Verlauf wurde angelegt.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>Beschädigter Aktivitätsverlauf</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>Ihre Pläne konnten nicht gespeichert werden: %1 kann nicht geschrieben werden. Ist die Festplatte voll? Die Änderungen bleiben erhalten, solange Zelmora läuft, und werden gespeichert, sobald die Datei wieder beschrieben werden kann.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>Bitte installieren Sie das Update manuell!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>%1-Gerätesynchronisierung</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>Diese Funktion erfordert einen freigegebenen Ordner, auf den alle Rechner zugreifen können.
Wir empfehlen, in Ihrer Dropbox / Ihrem OneDrive / Google Drive einen neuen Ordner anzulegen, z. B. mit dem Namen „ZelmoraSync“. Alternativ können Sie einen freigegebenen Netzwerkordner verwenden.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>Sync-Ordner auswählen</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>Die Synchronisierung mit diesem Speicherort kann nicht aktiviert werden, solange ein Plan aktiviert ist!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>Synchronisierung nicht möglich</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>Die Sync-Daten werden importiert.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>Die vorhandenen Daten überschreiben Ihre aktuellen Pläne und Einstellungen. Dies kann nicht rückgängig gemacht werden. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>Einstellungen erfolgreich an den Sync-Speicherort exportiert</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>Export der Einstellungen fehlgeschlagen nach:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>Plan exportieren als</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Zelmora-Plan (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>Plan importieren aus</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Plan importieren</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 enthält keinen Plan: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>Aus %1 konnte kein Plan importiert werden: Die Datei ist beschädigt oder keine Zelmora-Plandatei.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>%1 der Pläne in %2 konnten nicht gelesen werden: Dieser Teil der Datei ist beschädigt. Die anderen Pläne wurden importiert.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>Plan „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>Ein Plan namens „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>„%1“ ist geschützt: Bestehen Sie die Schutzhürde, um diese Änderung anzuwenden</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>Keine gültigen Änderungen zum Anwenden</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>Nicht unterstützter Aktionstyp: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>Browser können Zelmora nicht erreichen: Die Browseranbindung kann keine Verbindungen annehmen (%1). Bis Zelmora neu gestartet wird, werden Websites nur an ihren Fenstertiteln erkannt.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>Browseranbindung nicht verfügbar</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>Die Befehlszeile kann Zelmora nicht erreichen: Ihr Socket kann keine Verbindungen annehmen (%1). Befehle wie --list, --start und --stop schlagen fehl, bis Zelmora neu gestartet wird.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>Befehlszeile nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>Diese Einstellung kann nicht aktiviert werden, solange ein Plan aktiviert ist!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>Diese Einstellung kann nicht deaktiviert werden, solange ein Plan aktiviert ist!</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>Das Passwortfeld darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>Anmeldung nicht möglich.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>Anmeldung nicht möglich: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>Bitte melden Sie sich unten an</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>Anmeldedaten speichern</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>Noch kein Konto? %1Kostenlos registrieren%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1Passwort zurücksetzen%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>Wenn Sie angemeldet sind, werden Ihre Daten sicher gespeichert. Weitere Informationen finden Sie in unserer %1Datenschutzerklärung%2</translation>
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
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>Sie können kein leeres Passwort festlegen</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filtern...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>App-Name</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Prozesspfad</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Fensterklasse</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>Programmsignatur</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Endet mit</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  bis  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 läuft weiter</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>Dieser Desktop hat keinen Infobereich, daher wird das Fenster beim Schließen nur minimiert: %1 und Ihre Pläne laufen weiter. Holen Sie das Fenster über die Taskleiste oder die Fensterliste zurück oder indem Sie %1 erneut starten.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Zelmora ausblenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>Sie haben sich erfolgreich angemeldet. Das Anwendungsfenster wird jetzt ausgeblendet.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>