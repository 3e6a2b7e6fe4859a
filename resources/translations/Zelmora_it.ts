<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>Modifiche suggerite</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (applicata)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>Applicare la modifica?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>Condividere un'opinione (facoltativo)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>Il feedback è anonimo</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>Suggerimento: aggiornare il contesto qui sopra per aiutare il coach a capire meglio gli obiettivi.</translation>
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
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>Coach IA per la concentrazione</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Applicato: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>Caricamento dati...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Genera report</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ Modifica contesto</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ Aggiungi contesto</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ Modifica contesto</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ Aggiungi contesto</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>Es.: lavoro da casa, il mio obiettivo è ridurre i social media, uso due monitor... Per monitorare separatamente i dispositivi personali, aggiungere: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1Avanzate</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>Includi piani (consigliato)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Include i piani di Zelmora nei report, così il Coach IA può valutarne l'efficacia. Consigliato per ottenere i suggerimenti più concreti.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>Nascondi nomi di app, siti web e dispositivi</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>Se attivo, vengono condivisi solo i conteggi di utilizzo: i nomi specifici di app, siti web e dispositivi non sono inclusi nei report. Aumenta la privacy ma riduce il dettaglio dei report. Non consigliato.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>Report usati oggi: %1 / %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Sicuro?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>Contesto: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>Caricamento dei dati di attività in corso... Attendere.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>Selezionare un intervallo di date qui sopra e fare clic su Genera report per ottenere consigli di concentrazione personalizzati.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>Suggerimento: usare "Aggiungi contesto" per comunicare al coach obiettivi o configurazione di lavoro e ricevere consigli più pertinenti.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>Grazie per il feedback!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Ultimi 14 giorni</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>Aiutare il coach a capire gli obiettivi</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>Imposta contesto</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>I report sono più utili quando il coach sa cosa si vuole ottenere. Impostare il contesto adesso?

Ad esempio: obiettivi, configurazione di lavoro, cosa si desidera bloccare o limitare.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>Password principale</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>La gestione dei partner di fiducia è bloccata.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>Attivo tra &lt; 1 ora</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>Attivo tra %n ora</numerusform>
            <numerusform>Attivo tra %n ore</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - arrestare tutti i piani per attivarlo subito</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>Partner di fiducia</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>Aggiungere partner di fiducia che possano ricevere codici di sblocco quando si tenta di arrestare o modificare i piani. Una volta confermato, solo il partner stesso può rimuoversi.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>Nota: i partner aggiunti mentre i piani sono in esecuzione avranno un ritardo di attivazione di 24 ore.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>La gestione dei partner di fiducia è bloccata.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Aggiungi partner di fiducia</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>Email del partner</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (facoltativo)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>Sblocca partner di fiducia</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>Blocca partner di fiducia</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>Arrestare tutti i piani per sbloccare</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>Poiché i piani sono attualmente in esecuzione, questo partner sarà attivo 24 ore dopo la conferma.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>Questo partner sarà attivo subito dopo la conferma.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>Partner rimosso.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>Non sarà possibile aggiungere o rimuovere partner di fiducia finché tutti i piani non saranno arrestati.

Continuare?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>Invito inviato a %1. Chiedere al destinatario di controllare l'email e fare clic sul link di conferma.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>Impossibile aggiungere il partner: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>Seleziona tipo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Limite raggiunto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>Per sicurezza, aggiungere al massimo %1 voci alla volta.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>Attiva il Coach IA per la concentrazione</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>Sì, attiva</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>Un report personalizzato basato sull'IA sulle abitudini digitali, generato dai dati di attività reali.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>Il Coach IA:
• Mostra esattamente dove va il tempo davanti allo schermo ogni giorno
• Individua schemi che potrebbero sfuggire: notti tarde, troppo lavoro, passaggi continui tra attività
• Analizza le abitudini di pausa e segnala le sessioni maratona
• Valuta i piani di Zelmora: i limiti funzionano o vengono aggirati?
• Consiglia piani specifici per recuperare le ore perse</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>Accedere prima di usare il Coach IA.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>Questa funzione richiede la raccolta di dati di utilizzo anonimi. I dati sono archiviati con un token casuale e non possono essere ricondotti all'utente. È possibile disattivare la funzione o eliminare i dati in qualsiasi momento dalle Impostazioni.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>Accesso non eseguito</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>Token vuoto ricevuto dal proxy di anonimizzazione</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>Caricamento non riuscito e nessun token in cache. Riprovare.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>Richiesta non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>Impossibile ottenere un token anonimo</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>Indice azione non valido</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>Già applicata</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>L'azione non ha un nome di piano</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>I report di coaching richiedono il consenso alla condivisione di dati anonimi. Attivare la condivisione nelle impostazioni del coach per richiederne uno.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>Limite giornaliero raggiunto (%1 report al giorno). Riprovare domani.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>Analisi dei dati di attività in corso... Potrebbe richiedere un paio di minuti, ma ne vale la pena!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>Risposta imprevista dal server</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>Timeout durante la generazione del report. Riprovare.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>Report ancora in preparazione...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>Quasi fatto... ultimi ritocchi!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>Connessione al server persa. Riprovare.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>Generazione del report non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>Feedback non disponibile per questo report.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>"%1" è troppo generico per la lista consentiti: consentirebbe quasi tutto.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>"%1" è già presente in questa lista.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>Elemento non aggiunto</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>Aggiunta rapida alla lista bloccati</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>Aggiunta rapida alla lista consentiti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>Digitare il valore dell'elemento</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>Aggiungi eseguibile</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>Aggiungi nome processo</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>Inserire il nome del processo</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>Aggiungi titolo finestra</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>Inserire il titolo della finestra</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>Aggiungi nome applicazione</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>Inserire il nome dell'applicazione</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>Processi in esecuzione</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>App installate</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Finestre aperte</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Aggiungi manualmente</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome applicazione</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome processo</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Percorso processo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titolo finestra</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe finestra</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>Inserire qui le app (una per riga). Suggerimento: usare l'Helper di </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> per sapere cosa inserire (vedere la Guida)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1 alcune app</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1 tutte le app</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>Eseguibile</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome processo</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>Inserire il nome del processo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titolo finestra</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>Inserire il titolo della finestra</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome applicazione</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>Inserire il nome dell'applicazione</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegli un file</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>Richiesta inviata a 1 partner.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>Richiesta inviata a %n partner.</numerusform>
            <numerusform>Richiesta inviata a %n partner.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 partner è ancora nel periodo di attivazione di 24 ore.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n partner è ancora nel periodo di attivazione di 24 ore.</numerusform>
            <numerusform>%n partner sono ancora nel periodo di attivazione di 24 ore.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>Possono approvare via email oppure comunicare il codice qui sotto.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>Approvata con ritardo - le modifiche verranno applicate alle %1</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>Richiesta rifiutata</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>Codice errato, oppure questa richiesta è già stata gestita.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 ha approvato la richiesta.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>La richiesta è stata approvata.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>La richiesta è stata rifiutata.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>Richiesta rifiutata: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Richiedi l'approvazione del partner</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Digitare esattamente questi %1 caratteri:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Digitare questi %1 caratteri:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Inserire la password:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Invio richiesta...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>Richiesta password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Attendere l'approvazione o inserire il codice fornito dal partner:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Richiesta inviata</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Digitare qui</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>Aggiungi un partner di fiducia nelle Impostazioni</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Troppe password errate. Riprovare tra %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Impossibile inviare la richiesta: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>Approvazione del partner richiesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>Attendere l'approvazione o inserire il codice fornito dal partner.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Invio richiesta...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Richiedi l'approvazione del partner</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>Oppure inserire il codice del partner:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Inserire il codice qui</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Impossibile inviare la richiesta: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>Aggiungere un partner di fiducia nelle Impostazioni per risposte più rapide.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>La richiesta di arresto è stata approvata. I piani selezionati sono stati arrestati.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Richiesta approvata</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>Codice accettato. I piani selezionati sono stati arrestati.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>La richiesta è stata rifiutata.

Motivo: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>La richiesta è stata rifiutata.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Richiesta rifiutata</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>Rimuovi pausa</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>Aggiungi pausa</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Pausa %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>Attiva il browser sotto il mouse</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>Porta in primo piano qualsiasi finestra del browser quando vi si passa sopra con il mouse. Può migliorare il rilevamento degli URL.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>Rileva sempre i siti molto popolari dal titolo</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>Per i siti molto popolari, rileva sempre dal titolo. (Consigliato)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>Rileva i siti popolari dal titolo se l'URL non è disponibile</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>Per i siti popolari, rileva dal titolo se il browser non restituisce l'URL.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>Memorizza titolo/URL dei siti recenti</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>Memorizza nella cache titolo/URL dei siti visitati di recente. Può migliorare il rilevamento degli URL.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>Includi URL vuoti quando si bloccano tutti i siti</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>Se si bloccano tutti i siti e l'URL non è disponibile, blocca comunque il sito.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Blocca il browser se il blocco del sito fallisce &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>Blocca il browser se non chiude il sito su comando. Usare con cautela! Si potrebbe perdere il lavoro.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Ricarica la scheda se l'URL non è disponibile &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>Ricarica la scheda del browser se non restituisce un URL. Più sicuro del blocco del browser, ma usare comunque con cautela! Si potrebbe perdere il lavoro.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Blocca il browser se l'URL non è disponibile &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>Blocca il browser se non restituisce un URL. Usare con cautela! Si potrebbe perdere il lavoro.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Blocca il browser se il componente aggiuntivo non è installato &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>Blocca il browser se il componente aggiuntivo non è installato o attivato. Usare con cautela! Si potrebbe perdere il lavoro.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Blocca il browser se l'accessibilità non è concessa &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>Blocca tutti i browser quando il permesso di accessibilità viene revocato. I browser resteranno bloccati finché il permesso non verrà riattivato nelle Impostazioni di sistema.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Blocca il browser se rinominato &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>Blocca la finestra del browser se è stata rinominata. Usare con cautela! Si potrebbe perdere il lavoro.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Blocca le finestre secondarie del browser &lt;i&gt;(Attenzione!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>Consente di usare UNA sola finestra del browser alla volta. Le finestre secondarie dello stesso processo del browser verranno chiuse. Usare con cautela! Si potrebbe perdere il lavoro.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>Componenti aggiuntivi del browser</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>Fare clic per installare: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Installa il nostro componente aggiuntivo per Chrome.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Installa il nostro componente aggiuntivo per Firefox.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>Senza il componente aggiuntivo, Attività conteggia il tempo di un browser sotto il sito indicato dal titolo della finestra, oppure sotto il browser stesso. Con il componente aggiuntivo, ogni pagina viene conteggiata sotto il proprio indirizzo.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>Questo piano blocca tutta Internet!</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>Questo piano blocca tutti i social network per 1 ora all'avvio.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>Questo piano consente 5 minuti di notizie all'ora.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>Questo piano aiuta a controllare la posta meno spesso.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>Usare questo piano per concentrarsi sul lavoro a brevi intervalli con la tecnica del pomodoro!</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>Questo piano blocca tutti i siti per adulti 24 ore su 24, 7 giorni su 7.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>Questo piano blocca tutti i giochi di Steam</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>Questo piano impedisce di usare il computer dalle 21:00 ogni sera.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>Questo piano concede una pausa di 5 minuti ogni ora di lavoro.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>Cambia tipo di piano</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>Cambia modalità temporale</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, ma non è stato possibile salvare la modifica: impossibile scrivere settings.ini.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>Nessun nome di piano specificato</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>Piano non trovato: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time è supportato solo per i piani Timer rapido (il piano '%1' è di tipo %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart è supportato solo per i piani Timer rapido (il piano '%1' è di tipo %2). Usare invece --start/--stop.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>Il tempo deve essere al massimo di %1 minuti.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>Impossibile avviare il piano '%1'</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>Piano '%1' avviato</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>Il piano '%1' è già attivo</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>Il piano '%1' è già arrestato</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>Impossibile arrestare il piano '%1': ha una protezione forzata e non può essere arrestato in alcun modo fino alla scadenza.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>Impossibile arrestare il piano '%1': ha una protezione con caratteri casuali e non può essere arrestato dalla riga di comando.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>Password errata per il piano '%1'.</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>Impossibile arrestare il piano '%1'</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>Piano '%1' arrestato</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>Il tempo deve essere maggiore del tempo rimanente attuale (%1:%2).</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>Piano '%1' esteso (%2 min)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>Il piano '%1' è protetto da password. Usare: %2 --stop "%1" --password "propria_password"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>Troppe password errate per il piano '%1'. Riprovare tra %2 s.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>Il cloud non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>L'account cloud non è configurato.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>È necessario accedere.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>I partner di fiducia richiedono un account personale. Accedere.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>Durata del lavoro</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Durata della pausa</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite di tempo</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>Tempo di preavviso</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>Limite di sospensioni</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>Ritardo minimo di sospensione</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>Limite di pause saltate</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Protezione attiva</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>Protezione della sospensione</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>Protezione per saltare la pausa</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>Tipo di blocco</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>Tipo di regola</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>Siti web bloccati</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>App bloccate</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>illimitato</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Pianificazione: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>Crea nuovo piano: "%1"</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>Stato: Disattivato (è possibile attivarlo dopo la revisione)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Pianificazione:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>Protezione: Casuale (predefinita)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>primo report</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>↓ %1% da %2 (%3 h/giorno → %4 h/giorno)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>Nessuna variazione da %1 (%2 h/giorno)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>↑ %1% da %2 (%3 h/giorno → %4 h/giorno)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>ultimo report</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | ↓ %1% rispetto a %2</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | ↑ %1% rispetto a %2</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | %1 report nel periodo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> e </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>Generato il %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>Concentrazione al lavoro</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Blocca le distrazioni durante l'orario di lavoro</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limita i social media</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limita il tempo sui social media</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Blocca contenuti per adulti</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>Blocca contenuti per adulti e NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Pause dallo schermo</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Pause regolari dallo schermo</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Digital detox</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Blocca tutte le distrazioni per una concentrazione profonda</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limita i giochi</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>Limita il tempo dedicato ai giochi</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>Blocchi personalizzati</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>Siti personalizzati aggiunti durante la configurazione</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>Blocco totale</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>Pausa dallo schermo</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>Promemoria leggeri</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>Rigido ma flessibile</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>Sempre attivo (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Feriali 9-17</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>Orari personalizzati</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>Su richiesta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>Il file di aggiornamento è stato rimosso. Riavviare l'applicazione per aggiornare.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>L'aggiornamento scaricato non ha superato la verifica ed è stato eliminato.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>Aggiornamento annullato dall'utente o autenticazione non riuscita.</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>Inserire la password attuale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>Fare clic sulla data di fine</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>Fare clic sulla data di inizio</translation>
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
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>Solo questo dispositivo</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (questo dispositivo)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n dispositivo</numerusform><numerusform>%n dispositivi</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>Helper di %1</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nome applicazione:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>Nome processo:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>Percorso processo:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>Titolo finestra:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>Classe finestra:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>Firma del programma:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>Posizione cartella:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Attivo:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome applicazione</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n finestra)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n finestre)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>Attivo: %1 min</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>Inattivo: %1 min</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>Attivo oggi: %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>Invio richiesta...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>Approvazione del partner richiesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>I partner di fiducia devono approvare queste modifiche:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>Perché si desidera apportare queste modifiche?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>Richiedi approvazione ai partner</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>Codice di approvazione:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Annulla richiesta</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>I codici di arresto di emergenza non sono configurati per questa installazione.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(Fare clic in un punto qualsiasi per chiudere questo messaggio)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>Aggiungere altro tempo al piano:</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>Pronti per una pausa? Impostare il tempo per il piano:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>Pronti a concentrarsi? Impostare il tempo per il piano:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Ritardo prima di %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controllo...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installazione...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>Avvia all'accesso</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Utente corrente</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Tutti gli utenti</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>Scegliere se %1 deve avviarsi con il computer</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>Questa modifica non è consentita con piani attivi.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Password principale</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>Lunghezza dei caratteri casuali da digitare per accedere a Zelmora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>Le password corrispondono</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caratteri casuali</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>Se è impostata una password principale, %1 la richiederà prima di consentire l'accesso alla schermata principale.
(Consigliato per uso aziendale o controllo parentale)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>L'avvio ridotto a icona è obbligatorio quando si usa una password principale.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>Se attivo, %1 si avvierà nascosto. Fare clic sull'icona nell'area di notifica per mostrarlo.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>Dimensione carattere</translation>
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
        <translation>Molto grande</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>Scegliere la dimensione del carattere. Le modifiche verranno applicate dopo il riavvio dell'applicazione</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>Scegliere la lingua dell'applicazione. Le modifiche verranno applicate dopo il riavvio dell'applicazione</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>Se attivo, %1 userà colori più scuri per l'interfaccia, per ridurre l'affaticamento degli occhi.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Canale aggiornamenti</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabile</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>Solo aggiornamenti consigliati</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>Tutti gli aggiornamenti appena rilasciati</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>Registrazione: attiva</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>Controlla aggiornamenti ora</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>Registro modifiche</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>Apri il registro modifiche</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>Metodo di aggiornamento</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>Inizio settimana</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>Scegliere il giorno di inizio settimana per pianificazioni, statistiche e azzeramenti settimanali.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>Ore di scarto del giorno successivo</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>Scegliere lo scarto in ore dalla mezzanotte per l'azzeramento di piani e statistiche (predefinito 4:00).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>Backup giornaliero delle impostazioni</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>Le impostazioni verranno salvate nel profilo utente in Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>Usa formato 24 ore</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>Indica se usare il formato 24 ore. Se disattivato, verrà usato AM/PM dove possibile.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>Le modifiche alla dimensione del carattere verranno applicate dopo il riavvio dell'applicazione.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>Le modifiche alla lingua dell'applicazione verranno applicate dopo il riavvio</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Aggiornamento disponibile: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>Scegli se %1 chiederà conferma per gli aggiornamenti o li installerà automaticamente.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>Scegli i piani da importare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>Selezionare uno o più piani da importare.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>Piani standard</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>Piani della community</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>Spiacenti, questo codice è già stato usato.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>Spiacenti, il codice non è valido o è scaduto.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Codice di arresto legacy (offline)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>È possibile fornire il codice di richiesta di arresto al supporto Zelmora. Attendere il tempo necessario per l'esame della richiesta. Se approvata, si riceverà un codice di arresto.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>Codice di richiesta di arresto:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Codice di arresto:</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>%1 rimanenti in quest'ora</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>%1 rimanenti oggi</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>%1 rimanenti questa settimana</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>%1 rimanenti in questo periodo di %n giorno</numerusform>
            <numerusform>%1 rimanenti in questo periodo di %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>%1 rimanenti in questo periodo di %n settimana</numerusform>
            <numerusform>%1 rimanenti in questo periodo di %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>%1 rimanenti in questo periodo di %n mese</numerusform>
            <numerusform>%1 rimanenti in questo periodo di %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>%1 rimanenti in questo periodo di %2</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>%1 rimanenti per questo limite</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>%1 all'obiettivo in quest'ora</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>%1 all'obiettivo oggi</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>%1 all'obiettivo questa settimana</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>%1 all'obiettivo in questo periodo di %n giorno</numerusform>
            <numerusform>%1 all'obiettivo in questo periodo di %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>%1 all'obiettivo in questo periodo di %n settimana</numerusform>
            <numerusform>%1 all'obiettivo in questo periodo di %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>%1 all'obiettivo in questo periodo di %n mese</numerusform>
            <numerusform>%1 all'obiettivo in questo periodo di %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>%1 all'obiettivo in questo periodo di %2</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>%1 all'obiettivo impostato</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>%1 di utilizzo al giorno</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%1 di utilizzo ogni %n giorno</numerusform>
            <numerusform>%1 di utilizzo ogni %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%1 di utilizzo ogni %n settimana</numerusform>
            <numerusform>%1 di utilizzo ogni %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%1 di utilizzo ogni %n mese</numerusform>
            <numerusform>%1 di utilizzo ogni %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%1 di utilizzo ogni %2</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>%1 di utilizzo per limite impostato</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>Obiettivo di %1 ogni %n giorno</numerusform>
            <numerusform>Obiettivo di %1 ogni %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>Obiettivo di %1 ogni %n settimana</numerusform>
            <numerusform>Obiettivo di %1 ogni %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>Obiettivo di %1 ogni %n mese</numerusform>
            <numerusform>Obiettivo di %1 ogni %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>Obiettivo di %1 ogni %2</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>Obiettivo di %1 per obiettivo impostato</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>Tempo esaurito in quest'ora</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>Tempo esaurito oggi</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>Tempo esaurito questa settimana</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>Tempo esaurito in questo periodo di %n giorno</numerusform>
            <numerusform>Tempo esaurito in questo periodo di %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>Tempo esaurito in questo periodo di %n settimana</numerusform>
            <numerusform>Tempo esaurito in questo periodo di %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>Tempo esaurito in questo periodo di %n mese</numerusform>
            <numerusform>Tempo esaurito in questo periodo di %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>Tempo esaurito in questo periodo di %1</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>Tempo esaurito per questo limite</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>Obiettivo raggiunto in quest'ora</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>Obiettivo raggiunto oggi</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>Obiettivo raggiunto questa settimana</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>Obiettivo raggiunto in questo periodo di %n giorno</numerusform>
            <numerusform>Obiettivo raggiunto in questo periodo di %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>Obiettivo raggiunto in questo periodo di %n settimana</numerusform>
            <numerusform>Obiettivo raggiunto in questo periodo di %n settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>Obiettivo raggiunto in questo periodo di %n mese</numerusform>
            <numerusform>Obiettivo raggiunto in questo periodo di %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>Obiettivo raggiunto in questo periodo di %1</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>Obiettivo impostato raggiunto</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>Inserire il nome della lista</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>La lista "%1" esiste già</translation>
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
        <translation>Funzione di accesso non disponibile.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Stato: OK</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>Accesso eseguito come: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>Questa finestra si chiuderà automaticamente.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>Single Sign-On non riuscito!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Nome utente Windows: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Email Windows: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>Fornire i dati qui sopra all'&lt;b&gt;amministratore di sistema&lt;/b&gt; per ricevere assistenza.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>Fare clic su OK per chiudere questa finestra.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>Single Sign-On in sospeso</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>Nome utente: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>Email: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>Tentativo di connessione...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - Resta concentrato e produttivo</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>Avvia un piano per nome o UUID</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>Ferma un piano per nome o UUID</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>Avvia un piano, o estendine il tempo se è già attivo, per nome o UUID</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>Tempo in minuti (per --start o --restart)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>Elenca tutti i piani con il loro stato</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>Password per i piani protetti</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>Interno: avviato dal programma di aggiornamento</translation>
    </message>
    <message>
        <source>There are no plans.</source>
        <translation>Non ci sono piani.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nome del piano</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 va usato con %2.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>Impossibile disconnettersi in modalità di accesso automatico!
Accesso eseguito come: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Disconnettersi?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>Accesso eseguito come: %1
Disconnettersi?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helper</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>Posizione notifiche generali</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Posizione sullo schermo delle notifiche di Zelmora</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>Posizione notifiche Coach IA</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>Scegliere dove appaiono sullo schermo le notifiche dei report del Coach IA</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Riproduci suoni</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>Riproduce suoni quando i piani vengono avviati/arrestati/sospesi ecc.</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>Notifiche di blocco</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>Mostra un messaggio quando qualcosa viene bloccato e il motivo</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>Ore di silenzio</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>Disattiva i suoni delle notifiche durante le ore di silenzio</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>Inizio ore di silenzio</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>Fine ore di silenzio</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>Soglia normale/bassa per intervallo fisso</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>Separatore tra le notifiche di tempo normale e di tempo basso (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>Notifica a intervallo fisso ogni (normale)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>Frequenza con cui appaiono le notifiche sopra la soglia (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>Notifica a intervallo fisso ogni (bassa)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>Frequenza con cui appare la notifica sotto la soglia (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>Avviso tempo schermo giornaliero</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>Mostra una notifica quando il tempo schermo giornaliero supera la soglia</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>Soglia feriale (ore)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>Avvisa dopo questo numero di ore di tempo schermo nei giorni feriali (lun-ven)</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>Soglia fine settimana (ore)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>Avvisa dopo questo numero di ore di tempo schermo nel fine settimana (sab-dom)</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>Quale obiettivo si vuole raggiungere?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>Quanto deve essere rigido?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>Quando applicare il blocco?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>Tutto pronto!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>Benvenuti in %1 - configuriamo tutto insieme</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>Selezionare almeno un obiettivo</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Salta configurazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>Crea piani</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>Sblocco del partner (obbligatorio)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>Sblocco del partner</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>Consenti a un partner di fiducia di scavalcare questa protezione</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Richiedi l'approvazione del partner</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Digitare esattamente questi %1 caratteri:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Digitare questi %1 caratteri:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Inserire la password:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Richiesta inviata</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Attendere l'approvazione o inserire il codice fornito dal partner:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Digitare qui</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>Sospendi per:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Aggiungi partner di fiducia</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Esiste già una richiesta in sospeso per questo piano. Creando una nuova richiesta, quella esistente verrà annullata.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Invio richiesta...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>Sospendi il piano '%1'</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>Modifica la lista consentiti del piano '%1'</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>Modifica il piano '%1'</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>Arresta il piano '%1'</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Troppe password errate. Riprovare tra %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>I caratteri non corrispondono.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Impossibile inviare la richiesta: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>Approvazione in sospeso</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Richiesta approvata</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Richiesta rifiutata</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>Codice accettato.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>Questo piano ha modifiche in attesa di approvazione da parte di un partner di fiducia.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>Inserire il codice del partner o attendere l'approvazione:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Inserire il codice qui</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Annulla richiesta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>Il piano ha una protezione forzata. Chiedere al partner di fiducia di approvare il salto di questa pausa.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>Il piano ha una protezione forzata. Chiedere al partner di fiducia di approvare il rinvio di questa pausa.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>Il piano ha una protezione forzata. Chiedere al partner di fiducia di approvare l'arresto di questo piano.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>Salta pausa</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Estendi tempo</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>Arresta piano</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Richiedi codice di arresto</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>Rinviare o saltare?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>Saltare?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>Rinviare?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Rinvia</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>Rinviare o saltare la pausa?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>Saltare la pausa?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>Rinviare la pausa?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>Imposta durata del rinvio</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>Imposta durata del rinvio:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>Arrestare il piano?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>Arrestare questo piano? Il piano verrà disattivato completamente.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Esiste già una richiesta in sospeso per questo piano. Creando una nuova richiesta, quella esistente verrà annullata.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>In attesa dell'utente</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>È ora di una pausa!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>Si potrà tornare al lavoro tra %1.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>Salto disponibile tra %1</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(Toccare il mouse per continuare)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>Conferma azione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>Informazioni sul piano</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nome del piano</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>Digitare qui il nome del piano</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Esiste già un piano con questo nome</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>Il nome del piano non può essere modificato mentre il piano è attivo e sono presenti partner di fiducia.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>Digitare qui una descrizione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Cambio di stato</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>Uso dell'obiettivo di tempo</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>Uso del limite di tempo</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>Inizio imminente</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>Fine imminente</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>Intervalli fissi</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostra timer</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>Timeout di inattività</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>Sincronizza sui dispositivi:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>Puniscimi! (Siti web)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Dopo blocchi ripetuti si verrà puniti restando SENZA Internet (usando il metodo di blocco delle app). Attenzione! Si potrebbe perdere il lavoro!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>Puniscimi! (Applicazioni)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Dopo blocchi ripetuti si verrà puniti restando SENZA app (usando il metodo di blocco delle app). Attenzione! Si potrebbe perdere il lavoro!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>Numero di blocchi</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>Finestra di recidiva (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>Durata della punizione (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>Avviso tempo schermo</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>Oggi si è stati davanti allo schermo per %1 h %2 min.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>Pomodoro in scadenza tra 30 s</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>La sessione termina tra %1.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>La sessione termina tra 30 s.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>La pausa inizia tra 1 minuto.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>La pausa inizia tra 5 minuti.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>5 min di utilizzo rimasti</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>1 min di utilizzo rimasto</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>30 s di utilizzo rimasti</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>10 s di utilizzo rimasti</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>5 min all'obiettivo</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>Obiettivo avviato!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>Obiettivo raggiunto!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>Avvio iniziato
%1 consentiti</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>Avvio terminato
%1 di pausa</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>Pausa terminata</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>Limite di tempo azzerato a %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>Obiettivo di tempo azzerato a %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>Azzera le quote di sospensioni/avvii</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>Inizio tra 30 s</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>Inizio tra 5 minuti</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>La sospensione termina tra %1 secondi.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>Il browser è stato bloccato perché non è stato possibile ottenere l'URL. Arrestare i piani e installare il nostro componente aggiuntivo!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>Comandi degli appunti protetti</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>Azione protetta da %1!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>%1 bloccato mentre un piano è attivo!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>Non sono consentite modifiche di data e ora mentre un piano è in esecuzione!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>%1 bloccato mentre un piano è in esecuzione!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>Impossibile modificare il piano mentre è in modifica un altro piano.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>Impossibile modificare il piano</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>Il browser è stato bloccato perché il blocco del sito non è riuscito.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>Processo terminato</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>%1 di punizione rimanenti</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>Punizione attiva</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>Tentativo di blocco %1 di %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>Appunti cancellati</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>È stato raggiunto il numero massimo di piani!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>Forzato</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>Esiste già un piano con il nome '%1'. Rinominare il piano prima di chiudere.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>Esiste già un piano con il nome '%1'. Rinominare il piano prima di salvare.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>Queste modifiche richiederanno l'approvazione di un partner di fiducia prima di poter essere applicate.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>Si è scelto di bloccare tutte le applicazioni, ma la lista consentiti non contiene alcuna applicazione. Bloccare davvero tutte le applicazioni?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>Impossibile cambiare lo stato del piano mentre è in modifica!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>Impossibile avviare un piano senza pianificazione selezionata!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>Impossibile avviare un piano senza tipo selezionato!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>Il piano è nella fase preliminare della modalità forzata e non può essere arrestato. Il piano inizia tra %1.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inattivo</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>Il piano ha una protezione forzata mentre è %1 e non può essere arrestato.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>Impossibile avviare un piano forzato senza fine!</translation>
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
        <translation>Rinvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>Rinvia di nuovo</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>Sospendi di nuovo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Azzera tempo</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>Azzera avvii</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>Azzera pause</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Estendi tempo</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>Pausa ora</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>Salta tempo</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>Salta ritardo</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>Aggiungi sito a %1</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>Aggiungi app a %1</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>Aggiungi sito alla lista consentiti</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>Aggiungi app alla lista consentiti</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Nascondi timer</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostra timer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Richiedi codice di arresto</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>Invia alla libreria</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>Non è consentito modificare un piano con un elenco di elementi esteso mentre i piani sono attivi.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>Non è possibile rinominare un piano attivo finché sono presenti partner di fiducia. Arrestare prima il piano per rinominarlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>Eliminare questo piano?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>Impostare una descrizione per il piano prima dell'invio.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>Il piano verrà inviato alla libreria di Zelmora. Se approvato, sarà disponibile per la community di Zelmora. Continuare?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>Piano inviato alla libreria. Grazie per il contributo!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>Impossibile inviare il piano alla libreria.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Blocca computer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>Forzato</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>Azioni del piano</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>Modifica piano</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>Assegna un nome al piano</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Esiste già un piano con questo nome</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n carattere</numerusform>
            <numerusform>%n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nome</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>Imposta durata del salto</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>Durata del salto:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>%1 di utilizzo, %2 di pausa</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>Tempo esaurito</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>Obiettivo raggiunto</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Resta concentrato</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Nessuna regola impostata</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Tutti gli avvii (%1) usati</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 di utilizzo</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>%1 di pausa</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 di pausa rimanenti</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 all'azzeramento per inattività</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 di pausa tra %2</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(Ogni %1)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%1 di pausa ogni %2</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 usati)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 di rinvio rimanenti</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 di sospensione rimanenti</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 all'arresto ritardato</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>In attesa dell'utente</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Nessuna pianificazione selezionata</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(Piano non attivo)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 all'inizio: %2</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>%1 alla fine della pausa</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 alla fine: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 di ritardo all'avvio</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>%1 pausa breve</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>%1 pausa lunga</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>Attivo tutto il giorno</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Fino a %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>%1 alla fine dell'intervallo di tempo</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 rimanenti nella sessione</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Nessuna pianificazione impostata</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>Scaduto il %1</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>Il piano termina %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Nessuna sessione oggi</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 alla prossima sessione</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Giorno %1 di %2</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>Nessuna password impostata</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>Password attiva impostata</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>%1 di ritardo attivo</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>Password in attesa impostata</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>%1 di ritardo in attesa</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>Modalità forzata attivata</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>Rinvio di %1 attivato</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>Sospensione di %1 attivata</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>Rinvio pausa attivato</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>Sospensione attivata</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>Piani assegnati</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>Gestisci i piani</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Aggiungi un piano</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configurazione rapida</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ Iscritto agli aggiornamenti</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ Iscriviti agli aggiornamenti</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ Iscrizione annullata.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ Preferenze aggiornate!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ Iscrizione completata! Grazie per restare aggiornati.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>Resta aggiornato: novità sul prodotto, consigli e articoli del blog</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>Scegliere cosa ricevere:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Per iniziare</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>Aggiornamenti del prodotto (nuove funzioni e versioni)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>Articoli del blog e consigli</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Beta testing (accesso anticipato alle nuove funzioni)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>Non ci sono ancora piani.

Fare clic su 'Configurazione rapida' per iniziare in meno di un minuto,
oppure su 'Aggiungi un piano' per crearne uno da zero.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>Elimina piani</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>Deselezionare i piani da conservare:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>avvii illimitati</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n avvio</numerusform>
            <numerusform>%n avvii</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>%1 di utilizzo, poi</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>Avvii: %1/illimitati</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>Avvii: %1/%n</numerusform>
            <numerusform>Avvii: %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>Obiettivo di %1 impostato</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>Limite di %1 impostato</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>%1 di pausa fino al
Pomodoro %2 di %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 di concentrazione fino alla pausa di %2
Pomodoro %3 di %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 alla fine
Pomodoro %2 di %3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%n pomodoro da %1</numerusform>
            <numerusform>%n pomodori da %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>%n pomodoro per serie</numerusform>
            <numerusform>%n pomodori per serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Oggi alle %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>%1 all'ora di inizio</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Domani alle %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>Protezione attiva: %n carattere casuale</numerusform>
            <numerusform>Protezione attiva: %n caratteri casuali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>Protezione in attesa: %n carattere casuale</numerusform>
            <numerusform>Protezione in attesa: %n caratteri casuali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>Rinvii usati: %1 di %n</numerusform>
            <numerusform>Rinvii usati: %1 di %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>Sospensioni usate: %1 di %n</numerusform>
            <numerusform>Sospensioni usate: %1 di %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>NON sarà possibile arrestare il piano mentre è attivo. Procedere solo se si è sicuri</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>NON sarà possibile arrestare il piano mentre è in attesa. Impostare una data di fine nella pagina precedente.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>NON sarà possibile saltare una schermata di pausa. Procedere solo se si è sicuri</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>Protezione quando attivo</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>Verifica per arrestare il piano mentre è attivo</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>Ritardo di arresto quando attivo (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>Applica la protezione attiva prima dell'inizio (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>Usa la protezione attiva durante la fase preliminare all'inizio programmato, mentre il piano è in attesa</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>Protezione quando in attesa</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>Verifica per arrestare il piano mentre è in attesa</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>Ritardo di arresto quando in attesa (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>Periodo di attesa prima che il piano si arresti effettivamente</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Salta pausa</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>Verifica per saltare una schermata di pausa</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>Limite salti (al giorno)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>Numero massimo di salti pausa consentiti al giorno</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>Rinvia pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>Verifica per rinviare una schermata di pausa</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>Verifica per sospendere il piano</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>Limite rinvii pausa (al giorno)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>Limite sospensioni (al giorno)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>Numero massimo di rinvii pausa al giorno</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>Numero massimo di sospensioni consentite al giorno</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>Durata rinvio pausa (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>Durata sospensione (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>Durata massima di ogni rinvio pausa</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>Durata massima di ogni sospensione</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>Aggiungi alla lista consentiti</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>Verifica per aggiungere siti o app mentre il piano è attivo</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>Protezione modifiche</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>Verifica per modificare il piano in qualsiasi stato o eliminarlo quando è arrestato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>Forzato</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Non protetto</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caratteri casuali</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>Password impostata</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>Caratteri casuali</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>Password personalizzata</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfetto</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>In caso di errore di battitura si dovrà ricominciare!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>Sessione di concentrazione</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Lista bloccati</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>Lista limiti</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>Lista obiettivi</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Limite di tempo</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>Limite di avvii</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>Pausa dallo schermo</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(contiene %1)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(inizia con %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(termina con %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>carattere jolly/regex</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 corrisponde a %2</translation>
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
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 minuto </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 minuti </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 ore </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 ora </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 giorno </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 giorni </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n settimana </numerusform>
            <numerusform>%n settimane </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copiato negli appunti!</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (copia %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>Al lavoro!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>Piano avviato</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>Piano completato. Ottimo lavoro!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>Piano arrestato</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>Piano scaduto</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>È ora di una pausa</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>Piano in attesa</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>In attesa dell'utente</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>In attesa di attività</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>Piano sospeso</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>Piano aggiornato</translation>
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
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>Ritardo prima dell'avvio</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessione di concentrazione</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Pausa dallo schermo dopo %1</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Mostra di nuovo all'arresto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Durata sessione di concentrazione</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Durata sessione</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>Non è possibile impostare un periodo inferiore al precedente: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>Non è consentito chiudere %1.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>Impossibile chiudere %1 perché è ancora in caricamento.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>Impossibile chiudere %1 se non sono disattivati tutti i piani.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>Tipo di piano (Pause dallo schermo)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>Durata pausa (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>Quanto deve durare la pausa?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>Pausa ogni (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>Le pause si attivano dopo questo periodo di utilizzo del computer/delle distrazioni.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>Pausa minima (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>Il salto non sarà disponibile finché non sarà trascorso questo tempo. Impostare 0 per nessun minimo.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>Tipo di piano (Concentrazione)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>Questo piano blocca semplicemente le app/i siti scelti quando è attivo.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>Tipo di piano (Allena le abitudini)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>Limita gli avvii (utilizzi) delle app/dei siti scelti.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>Avvii massimi al giorno</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>Quante volte al giorno è possibile usare (avviare) i siti/le app.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>Tempo massimo per avvio (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>Per quanto tempo è possibile usare i siti/le app ogni volta.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>Timeout di inattività dell'avvio (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>L'avvio terminerà automaticamente dopo questo tempo se i siti/le app non sono stati usati.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>Pausa minima dopo l'avvio (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>Quanto attendere prima di poter usare di nuovo i siti/le app.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Scegli un tipo di piano</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Limite di tempo</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>Allena le abitudini</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Pause dallo schermo</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>Blocca ogni accesso al computer. Ideale per imporre pause come dopo il lavoro o per dormire.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>Blocca completamente siti web o applicazioni scelti per una concentrazione pura e ininterrotta.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>Imposta un 'budget di tempo' per l'uso del computer, ad esempio 4 ore al giorno.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>Imposta un 'budget di tempo' per siti web o applicazioni che distraggono, ad esempio 15 minuti all'ora.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>Crea abitudini consapevoli limitando quante volte al giorno è possibile avviare determinati siti web o applicazioni.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>Evita burnout e affaticamento degli occhi imponendo pause regolari lontano dal computer per ricaricarsi.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>Limita computer</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Blocca computer</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>Limita l'intero computer invece di sole app/siti specifici.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>Blocca l'intero computer invece di sole app/siti specifici.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>Tipo di piano (Obiettivo di tempo)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>Tipo di piano (Limite di tempo)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>Imposta modalità temporale (Piano multigiorno)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>Il piano seguirà la pianificazione qui sotto. Il giorno 1 è il giorno di avvio del piano.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Torna ai giorni</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Imposta pianificazione</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>Selezione rapida</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Giorni dispari</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Giorni pari</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>Seleziona non vuoti</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>Sequenza personalizzata</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>Sequenza attiva:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>Sequenza da saltare:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>Timer rapido</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>Avvia una sessione di concentrazione a tempo. Perfetta per sprint di lavoro, con opzioni per ritardo d'avvio, pausa automatica dallo schermo e avvio programmato.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Pianificazione settimanale</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>Metti la concentrazione in automatico. Crea una pianificazione settimanale ricorrente per costruire abitudini e automatizzare il tempo produttivo.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>Lavora in sprint strutturati con pause programmate. Questa tecnica diffusa aiuta a mantenere alta l'energia e a prevenire il burnout.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>Piano multigiorno</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>Progetta un programma di più giorni con una pianificazione diversa per ogni giorno. Ideale per progetti specifici, sfide o digital detox.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>Imposta modalità temporale</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>Imposta modalità temporale (Pomodoro)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>Concentrarsi sul lavoro per un periodo di tempo, poi fare una pausa e ripetere.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>Numero di pomodori</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>Numero totale di pomodori.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>Durata pomodoro</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>Durata di ogni pomodoro. (hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>Durata pausa breve</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>Durata di ogni pausa breve. (hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>Pomodori per serie</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>Dopo una serie si ottiene una pausa più lunga. Per avere effetto, deve essere inferiore al numero di pomodori.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>Durata pausa lunga</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>Durata della pausa dopo ogni serie (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>Attendi l'utente</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>Schermo nero durante le pause</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Conto alla rovescia con computer in sospensione/spento</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>Imposta modalità temporale (Pianificazione settimanale)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>Imposta modalità temporale (Pianificazione settimanale) - %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>Metti il piano in automatico usando una pianificazione predefinita.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>Selezionare uno o più giorni per impostarne la pianificazione.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>I giorni con una pianificazione già impostata sono evidenziati in blu.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>Orario d'ufficio</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fine settimana</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>Attiva il piano automaticamente ogni giorno</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Torna ai giorni</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Imposta pianificazione</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>Data di fine: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Imposta data di fine</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>Questa azione cancellerà tutti i dati degli intervalli di tempo esistenti. Continuare?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>Imposta modalità temporale (Timer rapido)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>Una volta avviato, il piano resterà attivo per la durata specificata.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Ritardo prima di %1</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessione di concentrazione</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Pausa dallo schermo dopo %1</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>Mostra la finestra di avvio del piano</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Mostra di nuovo all'arresto</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Conto alla rovescia con computer in sospensione/spento</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Durata sessione di concentrazione</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Durata sessione</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>Sempre attivo (24/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>I piani sono attivi tutto il giorno, ogni giorno</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>Feriali 9:00 - 17:00</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>Attivi durante il normale orario di lavoro, dal lunedì al venerdì</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>Orari personalizzati</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>Imposta una pianificazione personalizzata</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>Su richiesta</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>Avvia e arresta i piani manualmente in qualsiasi momento</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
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
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>Scegliere quando i piani devono essere attivi.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>Tutti i piani verranno creati disattivati. Attivarli dalla scheda Piani quando si è pronti.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>Avvio programmato</translation>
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
        <translation>G</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>Fiducia</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>Potrebbe essere necessario riavviare Zelmora per applicare questa modifica.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>Promemoria leggeri</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>Limite di tempo di 1 ora al giorno. Nessuna protezione con password. Facile da sospendere o arrestare.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>Rigido ma flessibile</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>Limite di tempo di 30 minuti al giorno. Protezione con password casuale. Sospensioni limitate.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>Blocco totale</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>Blocco completo con protezione tramite password complessa. Nessuna sospensione né scappatoia.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>Scegliere con quanta rigidità i piani devono applicare il blocco.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>Queste impostazioni possono essere modificate in seguito per ogni singolo piano.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> anni</translation>
    </message>
    <message>
        <source> months</source>
        <translation> mesi</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> settimane</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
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
        <translation>Tempo sullo schermo</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Avvii</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Tempo attivo</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>Prima attività: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>Ultima attività: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>Attivo: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>Sullo schermo: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>Avvii: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>Totali giornalieri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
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
        <translation>Impossibile cancellare l'elemento mentre 'Proteggi statistiche' è attivo! (Impostazioni-&gt;Sistema)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Rimuovi elemento</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mese scorso</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Tempo attivo</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>Tempo sullo schermo</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Avvii</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Impossibile cancellare la cronologia mentre 'Proteggi statistiche' è attivo! (Impostazioni-&gt;Sistema)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>Conferma azione</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>Cancellare tutta la cronologia?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>Nascondi browser</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>Indicare un motivo per la richiesta di arresto.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserire un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>Le richieste di arresto al supporto sono disattivate per questo utente!</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Richiedi codice di arresto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Invio richiesta...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>Provare ad accedere per raggiungere i partner di fiducia.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>Esiste già una richiesta in sospeso. Attendere la risposta del supporto.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Richiesta inviata al supporto Zelmora. I piani si arresteranno automaticamente una volta approvata, oppure inserire il codice qui sotto.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>L'accesso potrebbe aiutare a risolvere il problema.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>Approvata con ritardo - i piani si arresteranno alle %1</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>Selezionare i piani per cui richiedere un codice di arresto:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>Il partner o Zelmora potrebbero richiedere un motivo per approvare la richiesta</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Richiedi l'approvazione del partner</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Richiesta a Zelmora</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora non offre assistenza 24/7. Si consiglia di configurare un partner di fiducia per risposte più rapide.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>Email (per poter rispondere):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Codice di arresto:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Codice di arresto legacy (offline)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Aggiungi partner di fiducia</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Richiesta approvata</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>Codice accettato. La richiesta è stata approvata.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Richiesta rifiutata</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>Esiste già una richiesta in sospeso per uno o più dei piani selezionati. Creando una nuova richiesta, quella esistente verrà annullata.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>Richiesta in sospeso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>Verrà creato %n piano. Attivare l'interruttore per abilitarlo subito.</numerusform>
            <numerusform>Verranno creati %n piani. Attivare l'interruttore per abilitarli subito.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Pianificazione:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>Sempre attivo (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Feriali 9-17</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>Su richiesta</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n obiettivo</numerusform><numerusform>%n obiettivi</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>Sincronizza sui dispositivi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>Caricamento dispositivi...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>Nuovi dispositivi</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>Almeno un dispositivo richiesto</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>Un piano deve essere attivo su almeno un dispositivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>Rimuovere da questo dispositivo?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>Questo piano verrà rimosso da questo dispositivo quando si fa clic su Fine.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>Sincronizzazione cartella (legacy)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>Sincronizza piani e impostazioni tra dispositivi.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>Impossibile disattivare la sincronizzazione mentre un piano è attivo!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In entrata</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>In uscita</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (non necessario con l'orologio interno)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>Proteggi il processo di %1</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>Riavvia il processo di %1 se viene terminato con strumenti come Gestione attività o Monitoraggio Attività</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>Proteggi la configurazione di %1</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>Questa opzione attiva la protezione dei file di configurazione di %1</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>Modalità aggressiva</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>La modalità aggressiva rileva siti e app più rapidamente, ma consuma più CPU e batteria. (Non consigliata per la maggior parte degli utenti)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>Blocca Monitoraggio Attività</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>Blocca Gestione attività</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>Blocca completamente Gestione attività o Monitoraggio Attività e strumenti simili noti</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>Blocca Terminale / iTerm</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>Blocca Prompt dei comandi</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>Blocca il prompt dei comandi/terminale per impedire di barare</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>Disattiva prompt dei comandi/script</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>Disattiva il prompt dei comandi e gli script in tutto il sistema. Non attivare se si è sviluppatori.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>Proteggi comandi del terminale</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>Monitora le finestre del terminale e le chiude se vengono rilevate parole chiave protette.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>Proteggi le cartelle di %1</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>Impedisce agli utenti di visualizzare le cartelle di installazione/impostazioni di %1 in Esplora file/Finder</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>Proteggi statistiche</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>Impedisce che le statistiche vengano cancellate o disattivate. Questa impostazione può essere disattivata solo quando tutti i piani sono arrestati.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>Usa orologio interno e ora da Internet</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>Con questa opzione %1 userà il proprio orologio interno e verificherà l'ora da Internet. Se si cambia fuso orario sul computer, è necessario arrestare tutti i piani perché %1 accetti la modifica.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>Blocca preferenze Data e ora</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>Blocca modifica di data e ora</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>Blocca le impostazioni di data e ora del computer</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>Blocca Impostazioni PC di W10/W11</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>Blocca preferenze Utenti e gruppi / Sicurezza e privacy</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>Proteggi dalla sospensione dei processi</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>Questa opzione impedisce che i processi di %1 vengano messi in stato sospeso (attivare solo se necessario)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>Blocca programmi di disinstallazione di terze parti</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>Questa opzione impedisce l'esecuzione di alcuni programmi di disinstallazione di terze parti.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>Proteggi cronologia di PowerShell</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>Questa opzione protegge la cronologia di PowerShell.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>Proteggi account ospite</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>Questa opzione protegge l'account ospite di macOS.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>Proteggi dai pulitori di avvio</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>Questa opzione mantiene %1 impostato per l'avvio con il computer anche se disattivato da un pulitore di avvio (attivare solo se necessario)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>Controlla finestre di app inattive</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>Consente a %1 di bloccare finestre di app aperte ma non attive. (Consigliato)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>Controlla processi di app in background</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>Consente a %1 di bloccare processi di app in esecuzione in background. Richiede più CPU.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>Controlla finestre secondarie del browser</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>Consente a %1 di bloccare siti web quando il browser è visibile, anche se non in primo piano.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>Controlla finestre del browser ridotte a icona</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>Consente a %1 di bloccare siti web quando il browser è ridotto a icona o coperto da un'altra app a schermo intero. (Di solito non consigliato)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>Registra uso delle app (localmente)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Attiva le statistiche di utilizzo delle applicazioni. Nota: questi dati vengono salvati solo localmente sul computer, noi non possiamo vederli!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Registra uso dei siti web (localmente)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Attiva le statistiche di utilizzo dei siti web. Nota: questi dati vengono salvati solo localmente sul computer, noi non possiamo vederli!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>Includi app/browser in background nelle statistiche</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>Monitora applicazioni e siti web aperti, anche se non in primo piano. Su macOS potrebbe non essere preciso al 100% per limitazioni del sistema.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>Includi browser in incognito nelle statistiche</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>Monitora le finestre del browser in incognito.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>Proteggi disinstallazione</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>Se si tenta di disinstallare %1, apparirà un messaggio che indica che non è consentito. Può essere disattivato solo se nessun piano è attivo.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>Proteggi installazione/aggiornamenti (non consigliato)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>Impedisce di installare aggiornamenti di %1 mentre un piano è attivo (NON consigliato perché la versione potrebbe diventare obsoleta).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>Proteggi cambio utente</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>Disattiva la funzione 'Cambia utente' di Windows quando un piano è attivo.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>Proteggi disconnessione</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>Impedisce la disconnessione da Windows finché le altre app non sono chiuse o tutti i piani non sono arrestati. Impedisce anche l'uso di Gestione attività prima dell'avvio di %1.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>Proteggi appunti</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>Impedisce che gli appunti contengano siti web bloccati e altri comandi non consentiti. La protezione dei siti si applica ai piani Concentrazione o quando il limite di tempo è esaurito.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>Mostra metodo di blocco app 'Elimina' &lt;i&gt;(Utenti esperti)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>Mostra il metodo di blocco 'Elimina' per le applicazioni. Solo per utenti esperti.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>Mostra le finestre del timer in modo selettivo (ad es. quando si usa il limite di tempo o durante un avvio).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>Mostra la finestra del timer dei piani con limite di tempo solo mentre il tempo viene usato.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>Numero massimo di piani</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>Attiva importazione ed esportazione dei piani</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>Consente di importare ed esportare i piani in file .ZMP.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>Coach IA per la concentrazione e raccolta dati anonimi</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>Condivide dati di utilizzo anonimizzati per attivare il coaching IA e consigli personalizzati. I dati sono archiviati con un token anonimo che non può essere ricondotto all'account.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>Report automatici del Coach IA</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>Genera automaticamente i report del Coach IA e avvisa quando sono pronti</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>Elimina i miei dati</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>Elimina definitivamente tutti i dati di utilizzo anonimi dai nostri server</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>Consenso azzerato. La finestra riapparirà all'apertura del Coach IA.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>Stato di caricamento azzerato. Il prossimo caricamento includerà tutti i dati storici.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>La richiesta di eliminazione è stata accettata. I dati anonimi verranno rimossi definitivamente dai nostri server a breve.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>Dati di attività caricati correttamente.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>Caricamento non riuscito. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>Elimina dati anonimi</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>Tutti i dati di utilizzo anonimi verranno eliminati definitivamente dai nostri server. Continuare?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>Dati anonimi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>Impossibile eliminare i dati: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(processo non nella lista consentiti)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome processo</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Percorso processo</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome app</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(app non nella lista consentiti)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>Firma app</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe finestra</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(classe non nella lista consentiti)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titolo finestra</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(finestra non nella lista consentiti)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> percorso non nella lista consentiti</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Posizione cartella</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(sito web non nella lista consentiti)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatto</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Inizia con</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Termina con</translation>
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
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Aggiungi lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>CORRISPONDENZA</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>Accoda+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>Rimuovere la lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>Rimuovere questa lista?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>Lista di esclusione</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista consentiti</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>CORRISPONDENZA</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>Modifica liste</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Carica lista</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>Scarica lista</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>Salva come lista</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>Metodo di blocco </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>Selezionare le categorie da bloccare. Sono state suggerite in base agli obiettivi.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Social media</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messaggistica</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>Video e streaming</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>Contenuti per adulti</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>Blocca i siti per adulti e NSFW tramite il rilevamento del titolo</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>Siti web personalizzati (facoltativo)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>Aggiungere altri URL separati da virgole o a capo</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>Scegli il tema</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>È possibile modificarlo in seguito nelle Impostazioni</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>Imposta un obiettivo di tempo per le app/i siti scelti. I progressi si azzerano alla fine di ogni intervallo di tempo.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>Imposta un limite di tempo per le app/i siti scelti. Il tempo consentito si azzera alla fine di ogni intervallo di tempo.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>Obiettivo di tempo</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>Tempo consentito</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervallo di tempo</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>Per ora/minuto</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>Al giorno</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>A settimana</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Al mese</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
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
        <translation>Attivo tutto il giorno</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Fino a %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 all'azzeramento per inattività</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 di pausa tra %2</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Resta concentrato</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Nessuna regola impostata</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 di rinvio rimanenti</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 di sospensione rimanenti</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 all'arresto ritardato</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 all'inizio: %2</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 alla fine: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 di ritardo all'avvio</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 rimanenti nella sessione</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Nessuna pianificazione impostata</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 alla prossima sessione</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>Nessun'altra sessione</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Nessuna sessione oggi</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>In attesa dell'utente</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Nessuna pianificazione selezionata</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Tutti gli avvii (%1) usati</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 di pausa rimanenti</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 di utilizzo</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>%1 alla pausa</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>%1 di pausa fino al
pomodoro %2 di %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 di concentrazione fino alla pausa di %2
Pomodoro %3 di %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 alla fine
Pomodoro %2 di %3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Oggi alle %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Domani alle %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>Il piano termina %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Giorno %1 di %2</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>Digita un altro</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>Già aggiunto!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>Aggiornamento disponibile!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>La versione %1 è pronta per l'installazione.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Salta questa versione</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>Concentrazione al lavoro</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Blocca le distrazioni durante l'orario di lavoro</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limita i social media</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limita il tempo sui social media</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Blocca contenuti per adulti</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>Blocca siti per adulti e NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Pause dallo schermo</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Pause regolari dallo schermo</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Digital detox</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Blocca tutte le distrazioni per una concentrazione profonda</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limita i giochi</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>Limita il tempo sulle piattaforme di gioco</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>Finestra secondaria del browser bloccata.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>Installa componente aggiuntivo</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>Componente aggiuntivo non trovato. Il browser verrà bloccato tra %1 secondi.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>Il browser è stato bloccato perché il componente aggiuntivo non è stato trovato. Installare il nostro componente aggiuntivo!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>bloccato durante l'avvio!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>bloccato mentre un piano è attivo!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>Siti web recenti</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Aggiungi manualmente</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>Inserire qui i siti web (uno per riga)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1 alcuni siti web</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1 tutti i siti web</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>Aggiungi sito</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>Chiudi la scheda</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>Apri nuova scheda</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>Vai alla home</translation>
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
        <translation>Inserire l'URL del sito web</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Inserire il titolo del sito web</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>Il report del Coach IA è pronto. Fare clic per visualizzarlo.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>Report del Coach IA</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>La cronologia attività era danneggiata. È stata conservata come %1 ed è stata avviata una nuova cronologia vuota.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>Cronologia attività danneggiata</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>Impossibile salvare i piani: impossibile scrivere %1. Il disco è pieno? Le modifiche vengono mantenute finché Zelmora è in esecuzione e salvate non appena sarà possibile scrivere il file.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>Installare l'aggiornamento manualmente!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>Sincronizzazione dispositivi %1</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>Questa funzione richiede una cartella condivisa accessibile da tutti i computer.
Si consiglia di creare una nuova cartella in Dropbox / OneDrive / Google Drive denominata, ad esempio, 'ZelmoraSync'. In alternativa è possibile usare una cartella di rete condivisa.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>Seleziona cartella di sincronizzazione</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>Impossibile attivare la sincronizzazione con questa posizione mentre un piano è attivo!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>Impossibile sincronizzare</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>I dati di sincronizzazione verranno importati.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>I dati esistenti sovrascriveranno i piani e le impostazioni attuali e l'operazione non può essere annullata. Continuare?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>Impostazioni esportate correttamente nella posizione di sincronizzazione</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>Esportazione delle impostazioni non riuscita in:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>Esporta piano come</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Piano Zelmora (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>Importa piano da</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importa piano</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 non contiene alcun piano: il file è vuoto.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>Impossibile importare piani da %1: il file è danneggiato o non è un file di piano Zelmora.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>Impossibile leggere %1 dei piani in %2: quella parte del file è danneggiata. Gli altri piani sono stati importati.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>Piano "%1" non trovato</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>Esiste già un piano denominato "%1"</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>"%1" è protetto: superare la verifica di protezione per applicare questa modifica</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>Nessuna modifica valida da applicare</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>Tipo di azione non supportato: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>I browser non riescono a raggiungere Zelmora: il collegamento con i browser non può restare in ascolto (%1). Finché Zelmora non viene riavviato, i siti web sono riconosciuti solo dal titolo della finestra.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>Collegamento con i browser non disponibile</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>La riga di comando non riesce a raggiungere Zelmora: il suo socket non può restare in ascolto (%1). I comandi come --list, --start e --stop non funzionano finché Zelmora non viene riavviato.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>Riga di comando non disponibile</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>Impossibile attivare questa impostazione mentre un piano è attivo!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>Impossibile disattivare questa impostazione mentre un piano è attivo!</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Corrispondenza</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>tutto</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 non può essere vuoto.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>Il campo password non può essere vuoto.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>Impossibile accedere.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>Impossibile accedere: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Benvenuti in</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>Accedere qui sotto</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>Memorizza i dati di accesso</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>Nessun account? %1Registrati gratis%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1Reimposta password%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>Dopo l'accesso, i dati verranno archiviati in modo sicuro. Per ulteriori informazioni, consultare la nostra %1informativa sulla privacy%2</translation>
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
        <translation>Digitare la password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>Impossibile impostare una password vuota</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filtro...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome applicazione</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome processo</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Percorso processo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Titolo finestra</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe finestra</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>Firma programma</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Posizione cartella</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Esatto</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Inizia con</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Termina con</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  -  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 resta in esecuzione</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>Questo desktop non ha un'area di notifica, quindi chiudere la finestra la riduce solo a icona: %1 e i piani restano in esecuzione. Per riaprire la finestra, usare la barra delle applicazioni o l'elenco delle finestre, oppure avviare di nuovo %1.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Nascondi Zelmora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>Accesso riuscito</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>Accesso eseguito correttamente. La finestra dell'applicazione verrà ora nascosta.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>