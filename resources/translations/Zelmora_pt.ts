<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>Alterações sugeridas</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (aplicada)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>Aplicar alteração?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>Compartilhe sua opinião (opcional)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>O feedback é anônimo</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>Dica: atualize seu contexto acima para ajudar o coach a entender melhor seus objetivos.</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>Coach de Foco com IA</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Aplicado: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>Enviando dados...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analisando...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Gerar novamente</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Gerar relatório</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ Editar contexto</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ Adicionar contexto</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ Editar contexto</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ Adicionar contexto</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>Ex.: trabalho em casa, meu objetivo é reduzir as redes sociais, uso dois monitores... Para acompanhar dispositivos pessoais separadamente, adicione: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1Avançado</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>Incluir planos (recomendado)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Inclua seus planos do Zelmora nos relatórios para que o Coach IA possa avaliar a eficácia deles. Recomendado para obter as análises mais práticas.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>Ocultar nomes de apps, sites e dispositivos</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>Quando ativado, apenas as contagens de uso são compartilhadas: os nomes específicos de apps, sites e dispositivos não são incluídos nos relatórios. Isso aumenta a privacidade, mas reduz os detalhes do relatório. Não recomendado.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>%1 / %2 relatórios usados hoje</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>Contexto: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>Enviando seus dados de atividade... Aguarde.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>Selecione um período acima e clique em Gerar relatório para receber orientações de foco personalizadas.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>Dica: use "Adicionar contexto" para contar ao coach sobre seus objetivos ou sua rotina de trabalho e receber conselhos mais relevantes.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>Obrigado pelo feedback!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Últimos 90 dias</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Últimos 14 dias</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>Ajude o coach a entender seus objetivos</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>Definir contexto</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>Os relatórios são mais úteis quando o coach sabe o que você quer alcançar. Deseja definir seu contexto agora?

Por exemplo: seus objetivos, sua rotina de trabalho, o que você quer bloquear ou limitar.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>Senha mestra</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>O gerenciamento de parceiros de confiança está bloqueado.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>Ativo em &lt; 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>Ativo em %n hora</numerusform>
            <numerusform>Ativo em %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - pare todos os planos para ativar imediatamente</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>Parceiros de confiança</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>Adicione parceiros de confiança que possam receber códigos de desbloqueio quando você tentar parar ou modificar seus planos. Depois que um parceiro confirmar, somente ele poderá se remover.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>Observação: parceiros adicionados enquanto há planos em execução terão um atraso de ativação de 24 horas.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>O gerenciamento de parceiros de confiança está bloqueado.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Adicionar parceiro de confiança</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>E-mail do parceiro</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>Desbloquear parceiros de confiança</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>Bloquear parceiros de confiança</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>Pare todos os planos para desbloquear</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>Como seus planos estão em execução, este parceiro terá um atraso de ativação de 24 horas após confirmar.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>Este parceiro ficará ativo imediatamente após confirmar.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>Parceiro removido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>Você não poderá adicionar nem remover parceiros de confiança até que todos os seus planos sejam parados.

Tem certeza?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>Convite enviado para %1. Peça que verifique o e-mail e clique no link de confirmação.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>Falha ao adicionar o parceiro: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>Selecionar tipo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Limite atingido</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>Por segurança, adicione no máximo %1 entradas por vez.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>Ativar o Coach de Foco com IA</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Talvez depois</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>Sim, ativar</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>Receba um relatório personalizado, feito com IA, sobre seus hábitos digitais, com base nos seus dados reais de atividade.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>Seu Coach IA vai:
• Mostrar exatamente para onde vai seu tempo de tela a cada dia
• Identificar padrões que você talvez não perceba - madrugadas, excesso de trabalho, troca constante de tarefas
• Analisar seus hábitos de intervalo e apontar sessões longas demais
• Avaliar seus planos do Zelmora - seus limites estão funcionando ou sendo burlados?
• Recomendar planos específicos para recuperar horas perdidas</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>Entre primeiro para usar o Coach IA.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>Isso requer a coleta de dados de uso anônimos. Seus dados são armazenados sob um token aleatório e não podem ser associados a você. Você pode desativar isso ou excluir seus dados a qualquer momento nas Configurações.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>Token vazio recebido do proxy de anonimização</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>Falha no envio e não há token em cache. Tente novamente.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>Falha na solicitação. Tente novamente.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>Não foi possível obter um token anônimo</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>Índice de ação inválido</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>Já aplicada</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>A ação não tem nome de plano</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>Os relatórios do coach precisam do seu consentimento para compartilhar dados anônimos. Ative o compartilhamento nas configurações do coach para solicitar um.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>Limite diário atingido (%1 relatórios por dia). Tente novamente amanhã.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>Analisando seus dados de atividade... Isso pode levar alguns minutos, mas vale a espera!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>Resposta inesperada do servidor</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>A geração do relatório expirou. Tente novamente.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>Ainda preparando seu relatório...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>Quase lá... só finalizando!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>A conexão com o servidor foi perdida. Tente novamente.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>Falha na geração do relatório. Tente novamente.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>Feedback indisponível para este relatório.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>"%1" é amplo demais para a lista de permissões: permitiria quase tudo.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>"%1" já está nesta lista.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>Alvo não adicionado</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>Adição rápida à lista de bloqueio</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>Adição rápida à lista de permissões</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Escolher um arquivo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>Digite o valor do alvo</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>Adicionar executável</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>Adicionar nome do processo</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>Digite o nome do processo</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>Adicionar título da janela</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>Digite o título da janela</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>Adicionar nome do aplicativo</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>Digite o nome do aplicativo</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>Processos em execução</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Apps instalados</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Janelas abertas</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Adicionar manualmente</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Caminho do processo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título da janela</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe da janela</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>Digite os apps aqui (um por linha). Dica: use o Assistente do </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> para saber o que digitar (veja a Ajuda)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1 alguns apps</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1 todos os apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Encerrar</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>Executável</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>Digite o nome do processo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título da janela</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>Digite o título da janela</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>Digite o nome do aplicativo</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Escolher um arquivo</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>Solicitação enviada a 1 parceiro.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>Solicitação enviada a %n parceiro.</numerusform>
            <numerusform>Solicitação enviada a %n parceiros.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 parceiro ainda está no período de ativação de 24 horas.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n parceiro ainda está no período de ativação de 24 horas.</numerusform>
            <numerusform>%n parceiros ainda estão no período de ativação de 24 horas.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>Eles podem aprovar por e-mail ou passar o código abaixo para você.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>Aprovada com atraso - as alterações serão aplicadas às %1</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>Solicitação negada</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>Código incorreto, ou esta solicitação já foi resolvida.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 aprovou sua solicitação.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>Sua solicitação foi aprovada.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 negou sua solicitação.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Sua solicitação foi negada.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>Pedido recusado: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprovação do parceiro</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Digite estes %1 caracteres sem erros:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Digite estes %1 caracteres:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Digite a senha:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>Solicitação de senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Aguarde a aprovação ou digite o código fornecido pelo parceiro:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Solicitação enviada</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Digite aqui</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>Adicione um parceiro de confiança nas Configurações</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Muitas senhas incorretas. Tente novamente em %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Não foi possível enviar o pedido: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>Aprovação do parceiro necessária</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>Aguarde a aprovação ou digite o código fornecido pelo parceiro.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprovação do parceiro</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>Ou digite o código do seu parceiro:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Digite o código aqui</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Falha ao enviar a solicitação: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>Adicione um parceiro de confiança nas Configurações para respostas mais rápidas.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>Sua solicitação de parada foi aprovada. Os planos selecionados foram parados.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Solicitação aprovada</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>Código aceito. Os planos selecionados foram parados.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>Sua solicitação foi negada.

Motivo: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Sua solicitação foi negada.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Solicitação negada</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>Remover intervalo</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>Adicionar intervalo</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Intervalo %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>Forçar navegador ativo sob o mouse</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>Faz qualquer janela de navegador vir para a frente quando você passa o mouse sobre ela. Pode melhorar a detecção de URL.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>Sempre detectar sites muito populares pelo título</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>Para sites muito populares, sempre detectar pelo título. (Recomendado)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>Detectar sites populares pelo título se a URL não for obtida</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>Para sites populares, detectar pelo título caso o navegador não retorne a URL.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>Armazenar em cache título/URL de sites recentes</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>Armazena em cache o título/URL dos sites visitados recentemente. Pode melhorar a detecção de URL.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>Incluir URL em branco ao bloquear todos os sites</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>Se todos os sites estiverem bloqueados e a URL não for obtida, bloquear o site mesmo assim.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear navegador quando o bloqueio do site falhar &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>Bloqueia o navegador se ele não fechar o site quando solicitado. Use com cuidado! Pode causar perda de trabalho.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Recarregar aba se a URL não for obtida &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>Recarrega a aba do navegador se ele não retornar uma URL. Mais seguro do que bloquear o navegador, mas use com cuidado! Pode causar perda de trabalho.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear navegador se a URL não for obtida &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>Bloqueia o navegador se ele não retornar uma URL. Use com cuidado! Pode causar perda de trabalho.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear navegador se a extensão não estiver instalada &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>Bloqueia o navegador se a extensão não estiver instalada ou ativada. Use com cuidado! Pode causar perda de trabalho.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear navegador sem permissão de acessibilidade &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>Bloqueia todos os navegadores quando a permissão de acessibilidade é revogada. Os navegadores ficarão bloqueados até que a permissão seja reativada nos Ajustes do Sistema.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear navegador se renomeado &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>Bloqueia a janela do navegador se ela tiver sido renomeada. Use com cuidado! Pode causar perda de trabalho.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear janelas secundárias do navegador &lt;i&gt;(Cuidado!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>Permite usar apenas UMA janela de navegador por vez. Janelas secundárias do mesmo processo do navegador serão fechadas. Use com cuidado! Pode causar perda de trabalho.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>Extensões do navegador</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>Clique para instalar: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Instale nossa extensão para o Chrome.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Instale nossa extensão para o Firefox.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>Sem a extensão, a Atividade conta o tempo de um navegador no site indicado pelo título da janela ou, caso contrário, no próprio navegador. Com a extensão, cada página é contada no seu próprio endereço.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>Este plano bloqueia a Internet inteira!</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>Este plano bloqueia todas as redes sociais por 1 hora ao ser iniciado.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>Este plano permite 5 minutos de notícias por hora.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>Este plano ajuda você a parar de verificar o e-mail com tanta frequência.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>Use este plano para se concentrar no trabalho em blocos curtos com a técnica Pomodoro!</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>Este plano bloqueia todos os sites adultos 24 horas por dia, 7 dias por semana.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>Este plano bloqueia todos os jogos da Steam</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>Este plano impede que você use o computador a partir das 21h todas as noites.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>Este plano dá a você uma pausa de 5 minutos a cada hora de trabalho.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>Alterar tipo de plano</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>Alterar modo de tempo</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, mas não foi possível salvar a alteração: não é possível gravar settings.ini.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>Nenhum nome de plano especificado</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>Plano não encontrado: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time só é compatível com planos de Timer rápido (o plano '%1' é do tipo %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart só é compatível com planos de Timer rápido (o plano '%1' é do tipo %2). Use --start/--stop.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>O tempo deve ser de no máximo %1 minutos.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>Falha ao iniciar o plano '%1'</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>Plano '%1' iniciado</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>O plano '%1' já está ativo</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>O plano '%1' já está parado</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>Não é possível parar o plano '%1': ele tem proteção forçada e não pode ser parado de forma alguma até expirar.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>Não é possível parar o plano '%1': ele tem proteção por caracteres aleatórios e não pode ser parado pela linha de comando.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>Senha incorreta para o plano '%1'.</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>Falha ao parar o plano '%1'</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>Plano '%1' parado</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>O tempo deve ser maior que o tempo restante atual (%1:%2).</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>Plano '%1' estendido (%2 min)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando desconhecido: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>O plano '%1' é protegido por senha. Use: %2 --stop "%1" --password "sua_senha"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>Muitas senhas incorretas para o plano '%1'. Tente novamente em %2 s.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>A nuvem não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>A conta na nuvem não está configurada.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>Você precisa estar conectado.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>Parceiros de confiança exigem sua própria conta. Entre, por favor.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>Duração do trabalho</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Duração do intervalo</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Limite de tempo</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>Tempo de preparação</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>Limite de pausas</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>Atraso mínimo de pausa</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>Limite de intervalos pulados</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Proteção ativa</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>Proteção de pausa</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>Proteção para pular intervalos</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>Tipo de bloqueio</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>Tipo de regra</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>Sites bloqueados</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>Aplicativos bloqueados</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Programação: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>Criar novo plano: "%1"</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>Status: Desativado (você pode ativá-lo após a revisão)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Programação:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>Proteção: Aleatória (padrão)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>primeiro relatório</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>↓ %1% desde %2 (%3 h/dia → %4 h/dia)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>Sem alteração desde %1 (%2 h/dia)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>↑ %1% desde %2 (%3 h/dia → %4 h/dia)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>último relatório</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | ↓ %1% em relação a %2</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | ↑ %1% em relação a %2</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | %1 relatórios no período</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>Uso em %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> e </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>Gerado em %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>Foco no trabalho</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Bloquear distrações durante o expediente</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limitar redes sociais</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limitar o tempo nas redes sociais</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Bloquear conteúdo adulto</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>Bloquear conteúdo adulto e NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Intervalos de tela</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Fazer intervalos regulares longe da tela</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Detox digital</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Bloquear todas as distrações para foco profundo</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limitar jogos</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>Limitar o tempo gasto com jogos</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>Bloqueios personalizados</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>Sites personalizados adicionados na configuração</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>Bloqueio total</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>Intervalo de tela</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>Lembretes suaves</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>Firme, mas flexível</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>Sempre ativo (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Dias úteis 9-17</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>Horário personalizado</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>Sob demanda</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>O arquivo de atualização foi removido. Reinicie o aplicativo para atualizar.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>A atualização baixada falhou na verificação e foi excluída.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>Atualização cancelada pelo usuário ou falha na autenticação.</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>Digite a senha atual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>Clique na data final</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>Clique na data inicial</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>the calendar's month and year, as a date format</comment>
        <translation>MMMM 'de' yyyy</translation>
    </message>
</context>
<context>
    <name>DeviceSync</name>
    <message>
        <source>All devices</source>
        <translation>Todos os dispositivos</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>Somente este dispositivo</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (este dispositivo)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n dispositivo</numerusform><numerusform>%n dispositivos</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>Assistente do %1</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nome do aplicativo:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>Nome do processo:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>Caminho do processo:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>Título da janela:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>Classe da janela:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>Assinatura do programa:</translation>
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
        <translation>Local da pasta:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Ativo:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n janela)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n janelas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>Ativo: %1 min</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>Ocioso: %1 min</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>Ativo hoje: %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>Aprovação do parceiro necessária</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>Seus parceiros de confiança precisam aprovar estas alterações:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>Por que você quer fazer estas alterações?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>Solicitar aprovação dos parceiros</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>Código de aprovação:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Cancelar solicitação</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>Os códigos de parada de emergência não estão configurados nesta instalação.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(Clique em qualquer lugar para fechar esta mensagem)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>Deseja adicionar mais tempo ao plano:</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>Pronto para um intervalo? Defina o tempo para o plano:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>Pronto para focar? Defina o tempo para o plano:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Atraso antes de %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>Iniciar ao fazer logon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Usuário atual</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Todos os usuários</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>Escolha se o %1 será iniciado com o computador</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>Esta alteração não é permitida com planos ativados.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Senha mestra</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>O tamanho dos caracteres aleatórios que você precisará digitar para acessar o Zelmora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repetir senha</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>As senhas coincidem</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caracteres aleatórios</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>Quando a senha mestra estiver definida, o %1 pedirá a senha antes de permitir o acesso à tela principal.
(Recomendado para uso empresarial ou controle parental)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>Iniciar minimizado é obrigatório ao usar uma senha mestra.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>Quando ativado, o %1 será iniciado oculto. Você pode clicar no ícone da bandeja para exibi-lo.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>Escala da fonte</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extragrande</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>Escolha o tamanho da fonte. Todas as alterações serão aplicadas após reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>Escolha o idioma do aplicativo. Todas as alterações serão aplicadas após reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>Quando ativado, o %1 mudará as cores da interface para tons mais escuros, reduzindo o cansaço visual.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Canal de atualização</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>Somente atualizações recomendadas</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>Todas as atualizações assim que lançadas</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>Registro: ativado</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>Verificar atualizações agora</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>Histórico de alterações</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>Abrir o histórico de alterações</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>Método de atualização</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>Início da semana</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>Escolha o dia em que a semana começa para programações, estatísticas e redefinições semanais.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>Horas de deslocamento do dia seguinte</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>Escolha as horas de deslocamento a partir da meia-noite para redefinir planos e estatísticas (padrão 4h).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>Fazer backup diário das configurações</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>Suas configurações serão salvas no seu perfil de usuário em Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>Usar relógio de 24 horas</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>Define se o relógio de 24 horas será usado. Se desativado, AM/PM será usado sempre que possível.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>As alterações de escala da fonte serão aplicadas após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>As alterações de idioma do aplicativo serão aplicadas após reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Atualização disponível: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>Escolha se o %1 perguntará sobre as atualizações ou as instalará automaticamente.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>Escolha os planos para importar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>Selecione um ou mais planos que deseja importar.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>Planos padrão</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>Planos da comunidade</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>Desculpe, você já usou esse código.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>Desculpe, o código não é válido ou expirou.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Código de parada legado (offline)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>Você pode fornecer seu código de solicitação de parada ao Suporte do Zelmora. Aguarde o tempo necessário para analisarmos sua solicitação. Se aprovada, você receberá um código de parada.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>Código de solicitação de parada:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Código de parada:</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>%1 restante nesta hora</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>%1 restante hoje</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>%1 restante nesta semana</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>%1 restante neste período de %n dia</numerusform>
            <numerusform>%1 restante neste período de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>%1 restante neste período de %n semana</numerusform>
            <numerusform>%1 restante neste período de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>%1 restante neste período de %n mês</numerusform>
            <numerusform>%1 restante neste período de %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>%1 restante neste período de %2</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>%1 restante neste limite</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>Faltam %1 para a meta nesta hora</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>Faltam %1 para a meta hoje</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>Faltam %1 para a meta nesta semana</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>Faltam %1 para a meta neste período de %n dia</numerusform>
            <numerusform>Faltam %1 para a meta neste período de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>Faltam %1 para a meta neste período de %n semana</numerusform>
            <numerusform>Faltam %1 para a meta neste período de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>Faltam %1 para a meta neste período de %n mês</numerusform>
            <numerusform>Faltam %1 para a meta neste período de %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>Faltam %1 para a meta neste período de %2</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>Faltam %1 para a meta definida</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>%1 de uso por dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%1 de uso a cada %n dia</numerusform>
            <numerusform>%1 de uso a cada %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%1 de uso a cada %n semana</numerusform>
            <numerusform>%1 de uso a cada %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%1 de uso a cada %n mês</numerusform>
            <numerusform>%1 de uso a cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%1 de uso a cada %2</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>%1 de uso por limite definido</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>Meta de %1 a cada %n dia</numerusform>
            <numerusform>Meta de %1 a cada %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>Meta de %1 a cada %n semana</numerusform>
            <numerusform>Meta de %1 a cada %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>Meta de %1 a cada %n mês</numerusform>
            <numerusform>Meta de %1 a cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>Meta de %1 a cada %2</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>Meta de %1 por meta definida</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>Sem tempo restante nesta hora</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>Sem tempo restante hoje</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>Sem tempo restante nesta semana</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>Sem tempo restante neste período de %n dia</numerusform>
            <numerusform>Sem tempo restante neste período de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>Sem tempo restante neste período de %n semana</numerusform>
            <numerusform>Sem tempo restante neste período de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>Sem tempo restante neste período de %n mês</numerusform>
            <numerusform>Sem tempo restante neste período de %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>Sem tempo restante neste período de %1</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>Sem tempo restante neste limite</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>Meta alcançada nesta hora</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>Meta alcançada hoje</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>Meta alcançada nesta semana</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>Meta alcançada neste período de %n dia</numerusform>
            <numerusform>Meta alcançada neste período de %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>Meta alcançada neste período de %n semana</numerusform>
            <numerusform>Meta alcançada neste período de %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>Meta alcançada neste período de %n mês</numerusform>
            <numerusform>Meta alcançada neste período de %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>Meta alcançada neste período de %1</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>Meta definida alcançada</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>Digite o nome da lista</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>A lista "%1" já existe</translation>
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
        <translation>Recurso de login indisponível.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Status: OK</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>Conectado como: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>Esta caixa de diálogo será fechada automaticamente.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>Falha no logon único!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Nome de usuário do Windows: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>E-mail do Windows: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>Forneça os detalhes acima ao seu &lt;b&gt;administrador do sistema&lt;/b&gt; para obter ajuda.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>Clique em OK para fechar esta caixa de diálogo.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>Logon único pendente</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>Nome de usuário: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>Tentando conectar...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - Mantenha o foco e a produtividade</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>Iniciar um plano pelo nome ou UUID</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>Parar um plano pelo nome ou UUID</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>Iniciar um plano, ou prolongar o tempo se já estiver ativo, pelo nome ou UUID</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>Tempo em minutos (para --start ou --restart)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>Listar todos os planos com o seu estado</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>Senha para planos protegidos</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>Interno: iniciado pelo atualizador</translation>
    </message>
    <message>
        <source>There are no plans.</source>
        <translation>Não há planos.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nome do plano</translation>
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
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 deve ser usado com %2.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>Não é possível sair no modo de login automático!
Conectado como: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Sair?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>Conectado como: %1
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>Posição das notificações gerais</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Posição das notificações do Zelmora na tela</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>Posição das notificações do Coach IA</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>Escolha onde as notificações de relatório do Coach IA aparecem na tela</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Reproduzir sons</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>Reproduzir sons quando os planos são iniciados/parados/pausados etc.</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>Notificações de bloqueio</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>Mostrar uma mensagem quando algo for bloqueado e o motivo</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>Horário silencioso</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>Silenciar os sons de notificação durante o horário silencioso</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>Início do horário silencioso</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>Fim do horário silencioso</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>Limite normal/baixo do intervalo fixo</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>Separador entre as notificações de tempo normal e de tempo baixo (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>Intervalo fixo: notificar a cada (normal)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>Com que frequência as notificações aparecem acima do limite (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>Intervalo fixo: notificar a cada (baixo)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>Com que frequência a notificação aparece abaixo do limite (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>Alerta diário de tempo de tela</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>Mostrar uma notificação quando o tempo de tela diário ultrapassar o limite</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>Limite em dias úteis (horas)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>Alertar após este número de horas de tempo de tela em dias úteis (seg-sex)</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>Limite no fim de semana (horas)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>Alertar após este número de horas de tempo de tela nos fins de semana (sáb-dom)</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>O que você quer alcançar?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>Qual deve ser o nível de rigor?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>Quando o bloqueio deve ser aplicado?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>Tudo pronto!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>Bem-vindo ao %1 - vamos configurar tudo para você</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>Selecione pelo menos um objetivo</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Pular configuração</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>Criar planos</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>Liberação pelo parceiro (obrigatória)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>Liberação pelo parceiro</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>Permitir que um parceiro de confiança libere esta proteção</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprovação do parceiro</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Digite estes %1 caracteres sem erros:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Digite estes %1 caracteres:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Digite a senha:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Solicitação enviada</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Aguarde a aprovação ou digite o código fornecido pelo parceiro:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Digite aqui</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>Pausar por:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Adicionar parceiro de confiança</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Você já tem uma solicitação pendente para este plano. Criar uma nova solicitação cancelará a existente.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>Pausar o plano '%1'</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>Editar a lista de permissões do plano '%1'</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>Editar o plano '%1'</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>Parar o plano '%1'</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Muitas senhas incorretas. Tente novamente em %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>Os caracteres não correspondem.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Não foi possível enviar o pedido: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>Aprovação pendente</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Solicitação aprovada</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Solicitação negada</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>Código aceito.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>Este plano tem alterações aguardando a aprovação de um parceiro de confiança.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>Digite o código do parceiro ou aguarde a aprovação:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Digite o código aqui</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Cancelar solicitação</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (cópia)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>Seu plano tem proteção forçada. Peça ao seu parceiro de confiança que aprove pular este intervalo.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>Seu plano tem proteção forçada. Peça ao seu parceiro de confiança que aprove adiar este intervalo.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>Seu plano tem proteção forçada. Peça ao seu parceiro de confiança que aprove parar este plano.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>Pular intervalo</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Estender tempo</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>Parar plano</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Solicitar código de parada</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>Adiar ou pular?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>Pular?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>Adiar?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>Deseja adiar ou pular o intervalo?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>Deseja pular o intervalo?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>Deseja adiar o intervalo?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>Definir duração do adiamento</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>Definir duração do adiamento:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>Parar plano?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>Tem certeza de que deseja parar este plano? O plano será totalmente desativado.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Você já tem uma solicitação pendente para este plano. Criar uma nova solicitação cancelará a existente.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Aguardando usuário</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>Hora de um intervalo!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>Você poderá voltar a trabalhar em %1.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>Pular disponível em %1</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(Toque no mouse para continuar)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>Confirmar ação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>Informações do plano</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nome do plano</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>Digite o nome do plano aqui</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Já existe um plano com este nome</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>O nome do plano não pode ser alterado enquanto o plano estiver ativado e você tiver parceiros de confiança.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>Digite uma descrição aqui</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Mudança de status</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>Uso da meta de tempo</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>Uso do limite de tempo</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>Início em breve</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>Término em breve</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>Intervalos fixos</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostrar timer</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>Tempo limite de ociosidade</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>Sincronizar com dispositivos:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>Castigo! (Sites)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Você será castigado ficando SEM internet após bloqueios repetidos (usando seu método de bloqueio de apps). Cuidado! Você pode perder trabalho!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>Castigo! (Aplicativos)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Você será castigado ficando SEM apps após bloqueios repetidos (usando seu método de bloqueio de apps). Cuidado! Você pode perder trabalho!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>Número de bloqueios</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>Janela de reincidência (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>Duração do castigo (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>Alerta de tempo de tela</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>Você passou %1h %2min na frente da tela hoje.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>Pomodoro termina em 30 s</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>A sessão termina em %1.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>A sessão termina em 30 s.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>Intervalo começa em 1 minuto.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>Intervalo começa em 5 minutos.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>Restam 5 min de uso</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>Resta 1 min de uso</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>Restam 30 s de uso</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>Restam 10 s de uso</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>Faltam 5 min para a meta</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>Meta iniciada!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>Meta alcançada!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>Abertura iniciada
%1 permitido</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>Abertura encerrada
%1 de intervalo</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>Intervalo encerrado</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>Limite de tempo redefinido para %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>Meta de tempo redefinida para %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>Redefinir cotas de pausas/aberturas</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>Começa em 30 s</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>Começa em 5 minutos</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>A pausa termina em %1 segundos.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>O navegador foi bloqueado porque não foi possível obter a URL. Pare os planos e instale nossa extensão!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>Comandos da área de transferência protegidos</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>Ação protegida pelo %1!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>%1 bloqueado enquanto houver um plano ativado!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>Não são permitidas alterações de data e hora enquanto houver um plano em execução!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>%1 bloqueado enquanto houver um plano em execução!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>Não é possível editar o plano enquanto outro plano está sendo editado.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>Não é possível editar o plano</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>O navegador foi bloqueado porque o bloqueio do site falhou.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>Processo encerrado</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>%1 de castigo restante</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>Castigo ativo</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>Tentativa de bloqueio %1 de %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>Área de transferência limpa</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>Você atingiu o número máximo de planos!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>Forçado</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>Já existe um plano com o nome '%1'. Renomeie o plano antes de fechar.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>Já existe um plano com o nome '%1'. Renomeie o plano antes de salvar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>Estas alterações precisarão da aprovação de um parceiro de confiança antes de serem aplicadas.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>Você escolheu bloquear todos os aplicativos, mas não há nenhum aplicativo na sua lista de permissões. Tem certeza de que deseja bloquear todos os aplicativos?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>Não é possível alterar o status do plano enquanto ele está sendo editado!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>Não é possível iniciar um plano sem programação selecionada!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>Não é possível iniciar um plano sem tipo selecionado!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>O plano está na fase preparatória do modo forçado e não pode ser parado. O plano começa em %1.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>em espera</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ocioso</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>em intervalo</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>O plano tem proteção forçada enquanto está %1 e não pode ser parado.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>Não é possível iniciar um plano forçado sem término!</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1h %2min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>Adiar novamente</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>Pausar novamente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Redefinir tempo</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>Redefinir aberturas</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>Redefinir intervalos</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Estender tempo</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>Intervalo agora</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>Pular tempo</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>Pular atraso</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>Adicionar site à %1</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>Adicionar app à %1</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>Adicionar site à lista de permissões</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>Adicionar app à lista de permissões</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Ocultar timer</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostrar timer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Solicitar código de parada</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>Enviar para a biblioteca</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>Não é permitido editar um plano com uma lista de alvos grande enquanto houver planos ativados.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>Não é possível renomear um plano ativado enquanto você tiver parceiros de confiança. Pare o plano primeiro para renomeá-lo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>Tem certeza de que deseja excluir este plano?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>Defina uma descrição para o plano antes de enviá-lo.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>Isso enviará seu plano para a Biblioteca do Zelmora. Se aprovado, ele ficará disponível para a Comunidade do Zelmora. Tem certeza?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>Plano enviado à biblioteca com sucesso. Obrigado pela contribuição!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>Não foi possível enviar o plano à biblioteca.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Bloquear computador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>Forçado</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>Ações do plano</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>Editar plano</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>Dê um nome ao seu plano</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Já existe um plano com este nome</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nome</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>Definir duração do pulo</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>Duração do pulo:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>%1 de uso, %2 de intervalo</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>Sem tempo restante</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>Meta alcançada</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Mantenha o foco</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Nenhuma regra definida</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Todas as aberturas (%1) usadas</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 de uso</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>%1 de intervalo</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 de intervalo restante</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 até a redefinição por ociosidade</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 de intervalo em %2</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(A cada %1)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%1 de intervalo a cada %2</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 usado)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 de adiamento restante</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 de pausa restante</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 até a parada adiada</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Aguardando usuário</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Nenhuma programação selecionada</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(Plano não ativado)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 até o início: %2</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>%1 até o fim do intervalo</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 até o fim: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 de atraso para iniciar</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>%1 de intervalo curto</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>%1 de intervalo longo</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>Ativo o dia todo</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>O dia todo</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Até %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>%1 até o fim do intervalo de tempo</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 restante na sessão</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Nenhuma programação definida</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>Expirou em %1</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>O plano termina %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Nenhuma sessão hoje</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 até a próxima sessão</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Dia %1 de %2</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>Nenhuma senha definida</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>Senha ativa definida</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>%1 de atraso ativo</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>Senha inativa definida</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>%1 de atraso inativo</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>Modo forçado ativado</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>Adiamento de %1 ativado</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>Pausa de %1 ativada</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>Adiar intervalo ativado</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>Pausas ativadas</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>Planos atribuídos</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>Gerencie seus planos</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Adicionar um plano</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuração rápida</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ Inscrito nas novidades</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ Inscreva-se nas novidades</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ Sua inscrição foi cancelada.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ Preferências atualizadas!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ Inscrição feita! Obrigado por acompanhar as novidades.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>Fique por dentro - novidades do produto, dicas e posts do blog</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Inscrever-se</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>Escolha o que você gostaria de receber:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>Novidades do produto (novos recursos e versões)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>Posts do blog e dicas</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Testes beta (acesso antecipado a novos recursos)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>Você ainda não tem nenhum plano.

Clique em 'Configuração rápida' para começar em menos de um minuto,
ou em 'Adicionar um plano' para criar um do zero.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>Excluir planos</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Excluir selecionados</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>Desmarque os planos que deseja manter:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>aberturas ilimitadas</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n abertura</numerusform>
            <numerusform>%n aberturas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>%1 de uso, depois</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>Aberturas: %1/ilimitadas</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>Aberturas: %1/%n</numerusform>
            <numerusform>Aberturas: %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>Meta de %1 definida</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>Limite de %1 definido</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>%1 de intervalo até o
Pomodoro %2 de %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 de foco até o intervalo de %2
Pomodoro %3 de %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 até o fim
Pomodoro %2 de %3</translation>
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
            <numerusform>%n pomodoro por ciclo</numerusform>
            <numerusform>%n pomodoros por ciclo</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoje às %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>%1 até o horário de início</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Amanhã às %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>Proteção ativa: %n caractere aleatório</numerusform>
            <numerusform>Proteção ativa: %n caracteres aleatórios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>Proteção inativa: %n caractere aleatório</numerusform>
            <numerusform>Proteção inativa: %n caracteres aleatórios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>Adiamentos usados: %1 de %n</numerusform>
            <numerusform>Adiamentos usados: %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>Pausas usadas: %1 de %n</numerusform>
            <numerusform>Pausas usadas: %1 de %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>Você NÃO poderá parar o plano enquanto ele estiver ativo. Tenha certeza do que está fazendo</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>Você NÃO poderá parar o plano enquanto ele estiver em espera. Defina uma data final na página anterior.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>Você NÃO poderá pular uma tela de intervalo. Tenha certeza do que está fazendo</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>Proteção quando ativo</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>Desafio para parar o plano enquanto ativo</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>Atraso de parada quando ativo (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>Aplicar proteção ativa antes do início (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>Usa a proteção ativa durante a fase preparatória para o início agendado enquanto em espera</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>Proteção quando em espera</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>Desafio para parar o plano enquanto em espera</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>Atraso de parada quando em espera (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>Período de espera antes de o plano realmente parar</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pular intervalo</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>Desafio para pular uma tela de intervalo</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>Limite de pulos (por dia)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>Número máximo de pulos de intervalo permitidos por dia</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>Adiar intervalo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>Desafio para adiar uma tela de intervalo</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>Desafio para pausar o plano</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>Limite de adiamentos de intervalo (por dia)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>Limite de pausas (por dia)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>Número máximo de adiamentos de intervalo por dia</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>Número máximo de pausas permitidas por dia</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>Duração do adiamento de intervalo (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>Duração da pausa (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>Duração máxima de cada adiamento de intervalo</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>Duração máxima de cada pausa</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>Adicionar à lista de permissões</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>Desafio para adicionar sites ou apps enquanto o plano está ativado</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>Proteção de edição</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>Desafio para editar o plano em qualquer estado ou excluí-lo quando parado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>Forçado</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Desprotegido</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caracteres aleatórios</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>Senha definida</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>Caracteres aleatórios</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>Senha personalizada</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfeito</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>Se você errar a digitação, terá que começar de novo!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Lista de bloqueio</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>Lista de limites</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>Lista de metas</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Limite de tempo</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>Limite de aberturas</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>Intervalo de tela</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(contém %1)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(começa com %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(termina com %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>curinga/regex</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 corresponde a %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation>%1min</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1d</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 minuto </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 minutos </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 horas </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 hora </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 dia </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 dias </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n semana </numerusform>
            <numerusform>%n semanas </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copiado para a área de transferência!</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (cópia %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>Mãos à obra!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>Plano iniciado</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>Plano concluído. Muito bem!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>Plano parado</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>Plano expirado</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Hora de um intervalo</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>Plano em espera</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Aguardando usuário</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>Aguardando atividade</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>Plano pausado</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Hora do intervalo</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>Plano atualizado</translation>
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
        <translation>Dias</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>Atraso antes de iniciar</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Intervalo de tela após %1</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Mostrar novamente ao parar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Duração da sessão de foco</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Duração da sessão</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>Você não pode definir um período menor que o anterior: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>Você não tem permissão para encerrar o %1.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>Não é possível encerrar o %1 enquanto ele ainda está carregando.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>Não é possível encerrar o %1 a menos que todos os planos estejam desativados.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>Tipo de plano (Intervalos de tela)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>Duração do intervalo (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>Por quanto tempo você quer fazer o intervalo?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>Intervalo a cada (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>Os intervalos ocorrerão após este período de uso do computador/distrações.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>Intervalo mínimo (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>Pular não estará disponível até que este tempo tenha passado. Defina 0 para nenhum mínimo.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>Tipo de plano (Manter o foco)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>Este plano simplesmente bloqueará os apps/sites escolhidos sempre que estiver ativo.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>Tipo de plano (Treinar hábitos)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>Limite as aberturas (usos) dos apps/sites escolhidos.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>Máximo de aberturas por dia</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>Quantas vezes você pode usar (abrir) os sites/apps em um dia.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>Tempo máximo por abertura (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>Por quanto tempo você pode usar os sites/apps a cada vez.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>Tempo limite de inatividade da abertura (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>A abertura terminará automaticamente após este tempo se você não usar os sites/apps.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>Intervalo mínimo após a abertura (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>Quanto tempo você precisa esperar antes de usar os sites/apps novamente.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Escolha um tipo de plano</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>Manter o foco</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Limite de tempo</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>Treinar hábitos</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Intervalos de tela</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>Bloqueia todo o acesso ao computador. Ideal para garantir momentos de descanso, como após o trabalho ou na hora de dormir.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>Bloqueia completamente os sites ou aplicativos escolhidos para um foco puro e sem interrupções.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>Defina um 'orçamento de tempo' para usar o computador, como 4 horas por dia.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>Defina um 'orçamento de tempo' para sites ou aplicativos que distraem, como 15 minutos por hora.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>Crie hábitos intencionais limitando quantas vezes você pode abrir sites ou aplicativos específicos por dia.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>Evite o esgotamento e o cansaço visual com intervalos regulares obrigatórios longe do computador para recarregar as energias.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>Limitar computador</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Bloquear computador</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>Limitar o computador inteiro em vez de apenas apps/sites específicos.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>Bloquear o computador inteiro em vez de apenas apps/sites específicos.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>Tipo de plano (Meta de tempo)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>Tipo de plano (Limite de tempo)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>Definir modo de tempo (Plano de vários dias)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>O plano seguirá a programação abaixo. O dia 1 é o dia em que o plano foi iniciado.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Voltar aos dias</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Definir programação</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>Seleção rápida</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Dias ímpares</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Dias pares</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>Selecionar não vazios</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>Sequência personalizada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>Sequência ativa:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>Sequência pulada:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>Timer rápido</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>Execute uma sessão de foco cronometrada. Perfeito para sprints de trabalho, com opções de atraso para iniciar, intervalo de tela automático e início agendado.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Programação semanal</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>Coloque seu foco no piloto automático. Crie uma programação semanal recorrente para formar hábitos e automatizar seu tempo produtivo.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>Trabalhe em sprints estruturados com intervalos programados. Esta técnica popular ajuda a manter a energia alta e evitar o esgotamento.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>Plano de vários dias</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>Monte um programa de vários dias com uma programação única para cada dia. Ideal para projetos específicos, desafios ou detox digital.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>Definir modo de tempo</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>Definir modo de tempo (Pomodoro)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>Concentre-se no trabalho por um período, depois faça um intervalo e repita.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>Quantidade de pomodoros</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>O número total de pomodoros.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>Duração do pomodoro</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>A duração de cada pomodoro. (hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>Duração do intervalo curto</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>A duração de cada intervalo curto. (hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>Pomodoros por ciclo</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>Após um ciclo, você ganha um intervalo mais longo. Deve ser menor que a quantidade de pomodoros para ter efeito.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>Duração do intervalo longo</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>Duração do intervalo após cada ciclo (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>Aguardar o usuário</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>Tela preta durante os intervalos</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Contagem regressiva com o computador em suspensão/desligado</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>Definir modo de tempo (Programação semanal)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>Definir modo de tempo (Programação semanal) - %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>Coloque seu plano no piloto automático usando uma programação predefinida.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>Selecione um ou mais dias para definir a programação deles.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>Dias com programação já definida aparecem com um tom azul.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>Horário comercial</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fins de semana</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>Ativar plano automaticamente todo dia</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Voltar aos dias</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Definir programação</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>Data final: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Definir data final</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>Esta ação apagará todos os dados de intervalos de tempo existentes. Tem certeza de que deseja continuar?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>Definir modo de tempo (Timer rápido)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>O plano será executado pela duração especificada depois de iniciado.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Atraso antes de %1</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Intervalo de tela após %1</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>Mostrar janela de início do plano</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Mostrar novamente ao parar</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Contagem regressiva com o computador em suspensão/desligado</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Duração da sessão de foco</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Duração da sessão</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>Sempre ativo (24/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>Os planos ficam ativos o dia todo, todos os dias</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>Dias úteis, 9h - 17h</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>Ativo durante o horário comercial típico, de segunda a sexta</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>Horário personalizado</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>Defina sua própria programação</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>Sob demanda</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>Inicie e pare os planos manualmente quando quiser</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>Escolha quando seus planos devem estar ativos.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>Todos os planos serão criados desativados. Ative-os na aba Planos quando estiver pronto.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>Início agendado</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>S</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>Confiança</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>O Zelmora pode precisar reiniciar para aplicar esta alteração.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>Lembretes suaves</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>Limite de tempo de 1 hora por dia. Sem proteção por senha. Fácil de pausar ou parar.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>Firme, mas flexível</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>Limite de tempo de 30 minutos por dia. Proteção por senha aleatória. Pausas limitadas.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>Bloqueio total</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>Bloqueio completo com proteção por senha forte. Sem pausas nem brechas.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>Escolha o nível de rigor com que seus planos devem aplicar o bloqueio.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>Você pode ajustar essas configurações depois para cada plano individualmente.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> anos</translation>
    </message>
    <message>
        <source> months</source>
        <translation> meses</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> semanas</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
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
        <translation>Tempo na tela</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Aberturas</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>Primeira atividade: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>Última atividade: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>Ativo: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>Na tela: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>Aberturas: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>Totais diários</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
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
        <translation>Não é possível limpar o item enquanto 'Proteger estatísticas' estiver ativado! (Configurações-&gt;Sistema)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Remover item</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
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
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>Tempo na tela</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Aberturas</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Não é possível limpar o histórico enquanto 'Proteger estatísticas' estiver ativado! (Configurações-&gt;Sistema)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>Confirmar ação</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>Limpar todo o histórico?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>Ocultar navegadores</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>Informe um motivo para sua solicitação de parada.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>As solicitações de parada ao suporte estão desativadas para você!</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Solicitar código de parada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>Tente entrar para acessar seus parceiros de confiança.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>Você já tem uma solicitação pendente. Aguarde a resposta do suporte.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Solicitação enviada ao Suporte do Zelmora. Os planos serão parados automaticamente quando aprovada, ou digite o código abaixo.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>Entrar na conta pode ajudar a resolver este problema.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>Aprovada com atraso - os planos serão parados às %1</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>Selecione os planos para os quais deseja solicitar um código de parada:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>Seu parceiro ou o Zelmora podem exigir um motivo para aprovar sua solicitação</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprovação do parceiro</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Solicitar ao Zelmora</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>O Zelmora não oferece suporte 24/7. Recomendamos configurar um parceiro de confiança para respostas mais rápidas.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>Seu e-mail (para podermos responder):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>Enviar solicitação</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Código de parada:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Código de parada legado (offline)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Adicionar parceiro de confiança</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Solicitação aprovada</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>Código aceito. Sua solicitação foi aprovada.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Solicitação negada</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>Você já tem uma solicitação pendente para um ou mais dos planos selecionados. Criar uma nova solicitação cancelará a existente.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>Solicitação pendente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>%n plano será criado. Ative a chave para habilitá-lo imediatamente.</numerusform>
            <numerusform>%n planos serão criados. Ative a chave para habilitá-los imediatamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Programação:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>Sempre ativo (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Dias úteis 9-17</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>Sob demanda</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n alvo</numerusform><numerusform>%n alvos</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>Sincronizar com dispositivos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>Carregando dispositivos...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>Novos dispositivos</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>Pelo menos um dispositivo é necessário</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>Um plano precisa estar ativo em pelo menos um dispositivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>Remover deste dispositivo?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>Este plano será removido deste dispositivo quando você clicar em Concluído.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>Sincronização por pasta (legado)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>Sincronize planos e configurações entre dispositivos.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>Não é possível desativar a sincronização enquanto houver um plano ativado!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Saída</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (não é necessário ao usar o relógio interno)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>Proteger processo do %1</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>Reinicia o processo do %1 se ele for encerrado com ferramentas como o Gerenciador de Tarefas ou o Monitor de Atividade</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>Proteger configuração do %1</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>Esta opção ativará a proteção dos arquivos de configuração do %1</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>Modo agressivo</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>O modo agressivo detecta sites e apps mais rapidamente, mas consome mais CPU e bateria. (Não recomendado para a maioria das pessoas)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>Bloquear Monitor de Atividade</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>Bloquear Gerenciador(es) de Tarefas</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>Bloqueia completamente o Gerenciador de Tarefas ou o Monitor de Atividade e ferramentas semelhantes conhecidas</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>Bloquear Terminal / iTerm</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>Bloquear Prompt de Comando</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>Bloqueia o prompt de comando/terminal para evitar trapaças</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>Desativar Prompt de Comando/scripts</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>Desativa o prompt de comando/scripts em todo o sistema. Não ative se você for desenvolvedor.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>Proteger comandos do terminal</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>Monitora as janelas do terminal e as fecha se palavras-chave protegidas forem detectadas.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>Proteger diretórios do %1</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>Impede que os usuários vejam os diretórios de instalação/configuração do %1 no Explorador de Arquivos/Finder</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>Proteger estatísticas</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>Impede que as estatísticas sejam limpas ou desativadas. Esta configuração só pode ser desativada quando todos os planos estiverem parados.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>Usar relógio interno e obter a hora da internet</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>Com esta opção, o %1 usará seu próprio relógio interno e verificará a hora pela internet. Se você mudar o fuso horário do computador, precisará parar todos os planos para que o %1 aceite a mudança.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>Bloquear preferências de Data e Hora</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>Bloquear alteração de data e hora</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>Bloqueia as configurações de data e hora do computador</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>Bloquear Configurações do PC do W10/W11</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>Bloquear preferências de Usuários e Grupos / Segurança e Privacidade</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>Proteger contra suspensão de processos</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>Esta opção protegerá os processos do %1 contra o estado suspenso (ative somente se necessário)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>Bloquear desinstaladores de terceiros</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>Esta opção impedirá a execução de certos aplicativos desinstaladores de terceiros.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>Proteger histórico do PowerShell</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>Esta opção protegerá o histórico do PowerShell.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>Proteger conta de convidado</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>Esta opção protegerá a conta de convidado do macOS.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>Proteger contra limpadores de inicialização</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>Esta opção manterá o %1 configurado para iniciar com o computador mesmo se for desativado por um limpador de inicialização (ative somente se necessário)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>Verificar janelas de apps inativas</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>Permite que o %1 bloqueie janelas de apps abertas, mas não ativas no momento. (Recomendado)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>Verificar processos de apps em segundo plano</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>Permite que o %1 bloqueie processos de apps em execução em segundo plano. Exige mais CPU.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>Verificar janelas secundárias do navegador</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>Permite que o %1 bloqueie sites sempre que o navegador estiver visível, mesmo que não esteja em foco.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>Verificar janelas minimizadas do navegador</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>Permite que o %1 bloqueie sites quando o navegador estiver minimizado ou coberto por outro app em tela cheia. (Geralmente não recomendado)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>Registrar uso de apps (localmente)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Ativa as estatísticas de uso de aplicativos. Observação: esses dados ficam armazenados apenas no seu computador, nós não podemos vê-los!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Registrar uso de sites (localmente)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Ativa as estatísticas de uso de sites. Observação: esses dados ficam armazenados apenas no seu computador, nós não podemos vê-los!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>Incluir apps/navegadores em segundo plano nas estatísticas</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>Acompanha aplicativos e sites abertos, mesmo que não estejam em foco. Pode não ser 100% preciso no macOS devido a limitações do sistema.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>Incluir navegadores anônimos nas estatísticas</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>Acompanha janelas de navegação anônima.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>Proteger desinstalação</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>Se você tentar desinstalar o %1, verá uma mensagem dizendo que não é permitido. Só pode ser desativado se nenhum plano estiver ativado.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>Proteger instalação/atualizações (não recomendado)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>Impede a instalação de atualizações do %1 enquanto houver um plano ativado (NÃO recomendado, pois sua versão pode ficar desatualizada).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>Proteger troca de usuário</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>Desativa a função 'Trocar usuário' do Windows quando um plano está ativado.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>Proteger saída</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>Impede sair do Windows até que os outros apps sejam fechados ou todos os planos sejam parados. Também impede o uso do Gerenciador de Tarefas antes de o %1 ser iniciado.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>Proteger área de transferência</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>Impede que a área de transferência contenha sites bloqueados e outros comandos não permitidos. A proteção de sites se aplica a planos Manter o foco ou quando o limite de tempo tiver acabado.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>Mostrar método de bloqueio de apps 'Excluir' &lt;i&gt;(Usuários avançados)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>Mostra o método de bloqueio 'Excluir' para aplicativos. Somente para usuários avançados.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>Mostrar janelas do timer seletivamente (ex.: quando o limite de tempo estiver em uso ou uma abertura em andamento).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>Mostrar a janela do timer do plano de limite de tempo somente quando o tempo estiver sendo usado.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>Número máximo de planos</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>Ativar importação e exportação de planos</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>Permite importar e exportar planos em arquivos .ZMP.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>Coach de Foco com IA e coleta de dados anônimos</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>Compartilhe dados de uso anonimizados para ativar o coaching com IA e recomendações personalizadas. Seus dados são armazenados sob um token anônimo que não pode ser associado à sua conta.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>Relatórios automáticos do Coach IA</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>Gerar relatórios do Coach IA automaticamente e avisar quando estiverem prontos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>Excluir meus dados</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>Excluir permanentemente todos os seus dados de uso anônimos dos nossos servidores</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>Consentimento redefinido. A caixa de diálogo aparecerá novamente quando o Coach IA for aberto.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>Status de envio redefinido. O próximo envio incluirá todos os dados históricos.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>Sua solicitação de exclusão foi aceita. Seus dados anônimos serão removidos permanentemente dos nossos servidores em breve.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>Dados de atividade enviados com sucesso.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>Falha no envio. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>Excluir dados anônimos</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>Isso excluirá permanentemente todos os seus dados de uso anônimos dos nossos servidores. Continuar?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>Dados anônimos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>Falha ao excluir os dados: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(processo fora da lista de permissões)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Caminho do processo</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nome do app</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(app fora da lista de permissões)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>Assinatura do app</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe da janela</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(classe fora da lista de permissões)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título da janela</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(janela fora da lista de permissões)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> caminho fora da lista de permissões</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Local da pasta</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(site fora da lista de permissões)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exato</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Começa com</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Termina com</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Adicionar lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>CORRESPONDÊNCIA</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>Anexar+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>Remover lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>Tem certeza de que deseja remover esta lista?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>Lista de exclusão</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista de permissões</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>CORRESPONDÊNCIA</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>Editar listas</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Carregar lista</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>Descarregar lista</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>Salvar como lista</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>Método de bloqueio </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>Selecione as categorias a bloquear. Elas foram sugeridas com base nos seus objetivos.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Redes sociais</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>Vídeo e streaming</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>Conteúdo adulto</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>Bloqueia sites adultos e NSFW pela detecção do título</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>Sites personalizados (opcional)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>Adicione outras URLs separadas por vírgulas ou quebras de linha</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>Escolha seu tema</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>Você pode mudar isso depois nas Configurações</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>Defina uma meta de tempo para os apps/sites escolhidos. O progresso será redefinido ao fim de cada intervalo de tempo.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>Defina um limite de tempo para os apps/sites escolhidos. O tempo permitido será redefinido ao fim de cada intervalo de tempo.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>Meta de tempo</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>Tempo permitido</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Intervalo de tempo</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>Por hora/minuto</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Por mês</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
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
        <translation>Ativo o dia todo</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Até %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 até a redefinição por ociosidade</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 de intervalo em %2</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Mantenha o foco</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Nenhuma regra definida</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>%1 de adiamento restante</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>%1 de pausa restante</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 até a parada adiada</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 até o início: %2</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 até o fim: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 de atraso para iniciar</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>%1 restante na sessão</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Nenhuma programação definida</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 até a próxima sessão</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>Sem mais sessões</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Nenhuma sessão hoje</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Aguardando usuário</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Nenhuma programação selecionada</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Todas as aberturas (%1) usadas</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>%1 de intervalo restante</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 de uso</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>%1 até o intervalo</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>%1 de intervalo até o
pomodoro %2 de %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 de foco até o intervalo de %2
Pomodoro %3 de %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 até o fim
Pomodoro %2 de %3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoje às %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Amanhã às %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>O plano termina %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Dia %1 de %2</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>Digitar outro</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>Já adicionado!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>Atualização disponível!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>A versão %1 está pronta para instalar.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Pular esta versão</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>Mantenha o foco no trabalho</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Bloquear distrações durante o expediente</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limitar redes sociais</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limitar o tempo nas redes sociais</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Bloquear conteúdo adulto</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>Bloquear sites adultos e NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Intervalos de tela</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Fazer intervalos regulares longe da tela</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Detox digital</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Bloquear todas as distrações para foco profundo</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limitar jogos</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>Limitar o tempo gasto em plataformas de jogos</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>Uma janela secundária do navegador foi bloqueada.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>Instalar extensão</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>Extensão não encontrada. O navegador será bloqueado em %1 segundos.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>O navegador foi bloqueado porque a extensão não foi encontrada. Instale nossa extensão!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>bloqueado durante a abertura!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>bloqueado enquanto houver um plano ativado!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>Sites recentes</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Adicionar manualmente</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>Digite os sites aqui (um por linha)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1 alguns sites</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1 todos os sites</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>Adicionar site</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>Fechar a aba</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>Abrir nova aba</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>Ir para o início</translation>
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
        <translation>Digite a URL do site</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Digite o título do site</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>Seu relatório do Coach IA está pronto. Clique para ver.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>Relatório do Coach IA</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>O histórico de atividade estava danificado. Ele foi mantido como %1, e um novo histórico vazio foi iniciado.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>Histórico de atividade danificado</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>Não foi possível salvar seus planos: não é possível gravar %1. O disco está cheio? As alterações são mantidas enquanto o Zelmora estiver em execução e salvas assim que o arquivo puder ser gravado novamente.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>Instale a atualização manualmente!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>Sincronização de dispositivos do %1</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>Este recurso requer uma pasta compartilhada que todos os computadores possam acessar.
Recomendamos criar uma nova pasta no seu Dropbox / OneDrive / Google Drive com o nome 'ZelmoraSync' (por exemplo). Como alternativa, você pode usar uma pasta de rede compartilhada.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>Selecionar pasta de sincronização</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>Não é possível ativar a sincronização com este local enquanto houver um plano ativado!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>Não é possível sincronizar</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>Os dados de sincronização serão importados.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>Os dados existentes substituirão seus planos e configurações atuais, e isso não pode ser desfeito. Tem certeza?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>Configurações exportadas com sucesso para o local de sincronização</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>Falha ao exportar as configurações para:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>Exportar plano como</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Plano do Zelmora (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>Importar plano de</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importar plano</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 não contém nenhum plano: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>Nenhum plano pôde ser importado de %1: o arquivo está danificado ou não é um arquivo de plano do Zelmora.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>%1 dos planos em %2 não puderam ser lidos: essa parte do arquivo está danificada. Os outros planos foram importados.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>Plano "%1" não encontrado</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>Já existe um plano com o nome "%1"</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>"%1" está protegido: cumpra o desafio de proteção para aplicar esta alteração</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>Nenhuma alteração válida para aplicar</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>Tipo de ação não compatível: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>Os navegadores não conseguem acessar o Zelmora: o canal de comunicação com os navegadores não consegue aceitar conexões (%1). Até que o Zelmora seja reiniciado, os sites são reconhecidos apenas pelo título da janela.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>Comunicação com os navegadores indisponível</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>A linha de comando não consegue se comunicar com o Zelmora: o socket dela não consegue aceitar conexões (%1). Comandos como --list, --start e --stop falharão até que o Zelmora seja reiniciado.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>Linha de comando indisponível</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>Não é possível ativar esta configuração enquanto houver um plano ativado!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>Não é possível desativar esta configuração enquanto houver um plano ativado!</translation>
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
        <translation>Valor</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Correspondência</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>O campo de senha não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>Não é possível entrar.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>Não é possível entrar: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bem-vindo ao</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>Entre abaixo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>Salvar minhas informações de login</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>Não tem uma conta? %1Cadastre-se grátis%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1Redefinir senha%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>Ao entrar, seus dados serão armazenados com segurança. Para mais informações, consulte nossa %1política de privacidade%2</translation>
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
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>Digite novamente:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>Você não pode definir uma senha vazia</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Filtrar...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nome do aplicativo</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Caminho do processo</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título da janela</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Classe da janela</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>Assinatura do programa</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Local da pasta</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exato</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Começa com</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Termina com</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  a  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>O %1 continua em execução</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>Este ambiente de trabalho não tem bandeja do sistema, então fechar a janela apenas a minimiza: o %1 e seus planos continuam em execução. Traga a janela de volta pela barra de tarefas, pela lista de janelas ou iniciando o %1 novamente.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Ocultar o Zelmora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>Login realizado</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>Login realizado com sucesso. A janela do aplicativo será ocultada agora.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>