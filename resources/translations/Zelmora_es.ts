<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>Cambios sugeridos</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (aplicado)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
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
        <translation>¿Aplicar el cambio?</translation>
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
        <translation>Comparta su opinión (opcional)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>Los comentarios son anónimos</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>Consejo: actualice su contexto arriba para ayudar al coach a entender mejor sus objetivos.</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>Coach de concentración IA</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Aplicado: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>Subiendo datos...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Generar informe</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ Editar contexto</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ Añadir contexto</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ Editar contexto</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ Añadir contexto</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>p. ej.: Trabajo desde casa, mi objetivo es reducir las redes sociales, uso dos monitores... Para registrar por separado sus dispositivos personales, añada: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1Avanzado</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>Incluir planes (recomendado)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Incluya sus planes de Zelmora en los informes para que el Coach IA pueda evaluar su eficacia. Recomendado para obtener las recomendaciones más útiles.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>Ocultar nombres de apps, sitios web y dispositivos</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>Si está activado, solo se comparten recuentos de uso: los nombres concretos de apps, sitios web y dispositivos no se incluyen en sus informes. Esto aumenta la privacidad, pero reduce el detalle de los informes. No recomendado.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>%1 / %2 informes usados hoy</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>Contexto: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>Subiendo sus datos de actividad... Espere, por favor.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>Seleccione un intervalo de fechas arriba y haga clic en «Generar informe» para recibir consejos de concentración personalizados.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>Consejo: use «Añadir contexto» para contarle al coach sus objetivos o su entorno de trabajo y recibir consejos más pertinentes.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>¡Gracias por sus comentarios!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Últimos 14 días</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semana pasada</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>Ayude al coach a entender sus objetivos</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>Definir contexto</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>Los informes son más útiles cuando el coach sabe qué quiere conseguir. ¿Desea definir su contexto ahora?

Por ejemplo: sus objetivos, su entorno de trabajo, qué quiere bloquear o limitar.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>La gestión de compañeros de confianza está bloqueada.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>Activo en &lt; 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>Activo en %n hora</numerusform>
            <numerusform>Activo en %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - detenga todos los planes para activarlo de inmediato</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>Compañeros de confianza</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>Añada compañeros de confianza que puedan recibir códigos de desbloqueo cuando intente detener o modificar sus planes. Una vez que un compañero confirma, solo él puede retirarse.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>Nota: los compañeros añadidos mientras haya planes en ejecución tendrán un retraso de activación de 24 horas.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>La gestión de compañeros de confianza está bloqueada.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Añadir compañero de confianza</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>Correo del compañero</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>Desbloquear compañeros de confianza</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>Bloquear compañeros de confianza</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>Detenga todos los planes para desbloquear</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>Como sus planes están en ejecución, este compañero tendrá un retraso de activación de 24 horas tras confirmar.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>Este compañero estará activo en cuanto confirme.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>Compañero quitado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>No podrá añadir ni quitar compañeros de confianza hasta que todos sus planes estén detenidos.

¿Está seguro?</translation>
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
        <translation>Invitación enviada a %1. Pídale que revise su correo electrónico y haga clic en el enlace de confirmación.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>No se pudo añadir al compañero: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>Seleccionar tipo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Límite alcanzado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>Por seguridad, añada como máximo %1 entradas a la vez.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>Activar el Coach de concentración IA</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Quizás más tarde</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>Sí, activar</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>Obtenga un informe personalizado con IA sobre sus hábitos digitales, basado en sus datos de actividad reales.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>Su Coach IA:
• Mostrará exactamente en qué se va su tiempo de pantalla cada día
• Detectará patrones que quizá no note: noches largas, exceso de trabajo, cambios de contexto
• Analizará sus hábitos de descanso y señalará las sesiones maratonianas
• Evaluará sus planes de Zelmora: ¿funcionan sus límites o se los salta?
• Recomendará planes concretos para recuperar las horas perdidas</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>Inicie sesión primero para usar el Coach IA.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>Esto requiere recopilar datos de uso anónimos. Sus datos se guardan con un token aleatorio y no se pueden vincular con usted. Puede desactivarlo o eliminar sus datos en cualquier momento en Configuración.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>No ha iniciado sesión</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>Se recibió un token vacío del proxy de anonimización</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>Error en la subida y no hay ningún token en caché. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>Error en la solicitud. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>No se pudo obtener un token anónimo</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>Índice de acción no válido</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>Ya aplicado</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>La acción no tiene nombre de plan</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>Los informes de coaching necesitan su consentimiento para compartir datos anónimos. Active el uso compartido en la configuración del coach para solicitar uno.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>Límite diario alcanzado (%1 informes al día). Inténtelo de nuevo mañana.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>Analizando sus datos de actividad... Puede tardar un par de minutos, ¡pero vale la pena esperar!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>Se agotó el tiempo de generación del informe. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>Seguimos preparando su informe...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>Ya casi está... ¡solo faltan los últimos detalles!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>Se perdió la conexión con el servidor. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>Error al generar el informe. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>No es posible enviar comentarios sobre este informe.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>«%1» es demasiado amplio para la lista permitida: permitiría casi todo.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>«%1» ya está en esta lista.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>Elemento no añadido</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>Añadir rápido a la lista de bloqueo</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>Añadir rápido a la lista permitida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elegir un archivo</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>Escriba el valor del elemento</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>Añadir ejecutable</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>Añadir nombre de proceso</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>Introduzca el nombre del proceso</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>Añadir título de ventana</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>Introduzca el título de la ventana</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>Añadir nombre de aplicación</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>Introduzca el nombre de la aplicación</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>Procesos en ejecución</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Apps instaladas</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Ventanas abiertas</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Añadir los suyos</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Ruta del proceso</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Clase de ventana</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>Introduzca las apps aquí (una por línea). Consejo: use el asistente de </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> para saber qué introducir (consulte la Ayuda)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1: algunas apps</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1: todas las apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Forzar cierre</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>Ejecutable</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>Introduzca el nombre del proceso</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>Introduzca el título de la ventana</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>Introduzca el nombre de la aplicación</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elegir un archivo</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>Solicitud enviada a 1 compañero.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>Solicitud enviada a %n compañero.</numerusform>
            <numerusform>Solicitud enviada a %n compañeros.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 compañero sigue en el periodo de activación de 24 horas.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n compañero sigue en el periodo de activación de 24 horas.</numerusform>
            <numerusform>%n compañeros siguen en el periodo de activación de 24 horas.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>Pueden aprobarla por correo o darle el código que aparece abajo.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>Aprobado con retraso: los cambios se aplicarán a partir de %1</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>Solicitud denegada</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>Código incorrecto, o esta solicitud ya se ha resuelto.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 ha aprobado su solicitud.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>Su solicitud ha sido aprobada.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 ha denegado su solicitud.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Su solicitud ha sido denegada.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>Solicitud denegada: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprobación del compañero</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Escriba estos %1 caracteres sin errores:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Escriba estos %1 caracteres:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>Solicitud de contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Espere su aprobación o introduzca el código que le proporcione:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Solicitud enviada</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Escriba aquí</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>Añada un compañero de confianza en Configuración</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Demasiadas contraseñas incorrectas. Inténtelo de nuevo dentro de %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>No se pudo enviar la solicitud: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>Se requiere aprobación del compañero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>Espere su aprobación o introduzca el código que le proporcione.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Solicitando...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprobación del compañero</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>O introduzca el código de su compañero:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Introduzca el código aquí</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>No se pudo enviar la solicitud: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>Añada un compañero de confianza en Configuración para obtener respuestas más rápidas.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>Su solicitud de parada ha sido aprobada. Los planes seleccionados se han detenido.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Solicitud aprobada</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>Código aceptado. Los planes seleccionados se han detenido.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>Su solicitud ha sido denegada.

Motivo: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Su solicitud ha sido denegada.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Solicitud denegada</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>Quitar descanso</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>Añadir descanso</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Descanso %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>Activar el navegador bajo el ratón</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>Cualquier ventana del navegador pasará al frente cuando mueva el ratón sobre ella. Puede mejorar la detección de URL.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>Detectar siempre los sitios muy populares por el título</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>Detectar siempre los sitios muy populares por su título. (Recomendado)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>Detectar sitios populares por el título si no hay URL</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>Detectar los sitios populares por su título si el navegador no devuelve la URL.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>Almacenar en caché el título/URL de sitios recientes</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>Almacenar en caché el título/URL de los sitios visitados recientemente. Puede mejorar la detección de URL.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>Incluir URL vacía al bloquear todos los sitios</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>Si se bloquean todos los sitios y no se obtiene la URL, bloquear el sitio de todos modos.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear el navegador si falla el bloqueo del sitio &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>Bloquear el navegador si no cierra el sitio cuando se le ordena. ¡Úselo con precaución! Podría perder trabajo.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Recargar la pestaña si no se obtiene la URL &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>Recargar la pestaña del navegador si no devuelve una URL. Más seguro que bloquear el navegador, ¡pero úselo igualmente con precaución! Podría perder trabajo.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear el navegador si no se obtiene la URL &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>Bloquear el navegador si no devuelve una URL. ¡Úselo con precaución! Podría perder trabajo.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear el navegador sin la extensión &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>Bloquear el navegador si la extensión no está instalada o activada. ¡Úselo con precaución! Podría perder trabajo.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear el navegador sin permiso de accesibilidad &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>Bloquear todos los navegadores cuando se revoque el permiso de accesibilidad. Los navegadores seguirán bloqueados hasta que se vuelva a conceder el permiso en la Configuración del sistema.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear el navegador si se renombra &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>Bloquear la ventana del navegador si se ha renombrado. ¡Úselo con precaución! Podría perder trabajo.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Bloquear ventanas secundarias del navegador &lt;i&gt;(¡Precaución!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>Permite usar solo UNA ventana del navegador a la vez. Las ventanas secundarias del mismo proceso del navegador se cerrarán. ¡Úselo con precaución! Podría perder trabajo.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>Extensiones del navegador</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>Haga clic para instalar: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Instale nuestra extensión para Chrome.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Instale nuestra extensión para Firefox.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>Sin la extensión, Actividad cuenta el tiempo de un navegador para el sitio que indica el título de su ventana o, si no, para el propio navegador. Con la extensión, cada página se cuenta con su propia dirección.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>¡Este plan bloquea todo Internet!</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>Este plan bloquea todas las redes sociales durante 1 hora al iniciarse.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>Este plan permite 5 minutos de noticias por hora.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>Este plan le ayuda a dejar de revisar el correo tan a menudo.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>¡Use este plan para concentrarse en su trabajo en bloques cortos con la técnica Pomodoro!</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>Este plan bloquea todos los sitios para adultos las 24 horas, todos los días.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>Este plan bloquea todos los juegos de Steam</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>Este plan le impide usar el ordenador a partir de las 21:00 todas las noches.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>Este plan le da un descanso de 5 minutos por cada hora de trabajo.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>Cambiar tipo de plan</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>Cambiar modo de tiempo</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, pero no se pudo guardar el cambio: no se puede escribir en settings.ini.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>No se ha indicado ningún nombre de plan</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>Plan no encontrado: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time solo se admite en planes de Temporizador rápido (el plan «%1» es de tipo %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart solo se admite en planes de Temporizador rápido (el plan «%1» es de tipo %2). Use --start/--stop en su lugar.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>El tiempo debe ser como máximo de %1 minutos.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>No se pudo iniciar el plan «%1»</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>Plan «%1» iniciado</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>El plan «%1» ya está activo</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>El plan «%1» ya está detenido</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>No se puede detener el plan «%1»: tiene protección forzada y no se puede detener de ninguna forma hasta que caduque.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>No se puede detener el plan «%1»: tiene protección de caracteres aleatorios y no se puede detener desde la línea de comandos.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>Contraseña incorrecta para el plan «%1».</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>No se pudo detener el plan «%1»</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>Plan «%1» detenido</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>El tiempo debe ser mayor que el tiempo restante actual (%1:%2).</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>Plan «%1» ampliado (%2 min)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando desconocido: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>El plan «%1» está protegido con contraseña. Use: %2 --stop "%1" --password "su_contraseña"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>Demasiadas contraseñas incorrectas para el plan «%1». Inténtelo de nuevo dentro de %2 s.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>La nube no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>La cuenta en la nube no está configurada.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>Debe haber iniciado sesión.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>Los compañeros de confianza requieren su propia cuenta. Inicie sesión.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>Duración del trabajo</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Duración del descanso</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>Tiempo previo</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>Límite de pausas</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>Retraso mínimo de pausa</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>Límite de descansos omitidos</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Protección activa</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>Protección de pausa</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>Protección para omitir descansos</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>Tipo de bloqueo</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>Tipo de regla</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>Sitios web bloqueados</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>Aplicaciones bloqueadas</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Horario: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>Crear plan nuevo: «%1»</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>Estado: Desactivado (puede activarlo tras revisarlo)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Horario:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>Protección: Aleatoria (predeterminada)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>primer informe</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>↓ %1% desde %2 (%3 h/día → %4 h/día)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>Sin cambios desde %1 (%2 h/día)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>↑ %1% desde %2 (%3 h/día → %4 h/día)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>último informe</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | ↓ %1% respecto a %2</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | ↑ %1% respecto a %2</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | %1 informes en el periodo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>Uso en %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>Generado el %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>Concentración en el trabajo</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Bloquear distracciones en horario laboral</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limitar redes sociales</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limitar el tiempo en redes sociales</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Bloquear contenido para adultos</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>Bloquear contenido para adultos y NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Descansos de pantalla</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Tomar descansos regulares de la pantalla</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Desintoxicación digital</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Bloquear todas las distracciones para concentrarse a fondo</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limitar los juegos</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>Limitar el tiempo dedicado a jugar</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>Bloqueos personalizados</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>Sitios personalizados añadidos durante la configuración</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>Bloqueo total</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>Descanso de pantalla</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>Recordatorios suaves</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>Firme pero flexible</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>Siempre activo (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Entre semana, 9-17 h</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>Horario personalizado</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>A demanda</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>Se ha eliminado el archivo de actualización. Reinicie la aplicación para actualizar.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>La actualización descargada no superó la verificación y se ha eliminado.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>Actualización cancelada por el usuario o error de autenticación.</translation>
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
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>Introduzca la contraseña actual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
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
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>Haga clic en la fecha de fin</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>Haga clic en la fecha de inicio</translation>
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
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>Solo este dispositivo</translation>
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
        <translation>Asistente</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>Asistente de %1</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nombre de la aplicación:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>Nombre del proceso:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>Ruta del proceso:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>Título de la ventana:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>Clase de ventana:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>Firma del programa:</translation>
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
        <translation>Ubicación de la carpeta:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Activo:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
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
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n ventana)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n ventanas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>Activo: %1 min</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>Inactivo: %1 min</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>Activo hoy: %1</translation>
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
        <translation>Se requiere aprobación del compañero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>Sus compañeros de confianza deben aprobar estos cambios:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>¿Por qué quiere hacer estos cambios?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>Solicitar aprobación a los compañeros</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>Código de aprobación:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Cancelar solicitud</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>Los códigos de parada de emergencia no están configurados en esta instalación.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(Haga clic en cualquier lugar para cerrar este mensaje)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>¿Desea añadir más tiempo al siguiente plan?</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>¿Listo para un descanso? Defina el tiempo para el plan:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>¿Listo para concentrarse? Defina el tiempo para el plan:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Retraso antes de %1</translation>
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
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>Iniciar con la sesión</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Usuario actual</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Todos los usuarios</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>Elija si %1 se iniciará con su equipo o no</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>Este cambio no está permitido con planes activados.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>La cantidad de caracteres aleatorios que deberá escribir para acceder a Zelmora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>Las contraseñas coinciden</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caracteres aleatorios</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>Si se establece una contraseña maestra, %1 la pedirá antes de permitir el acceso a la pantalla principal.
(Recomendado para uso empresarial o control parental)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>«Iniciar minimizado» es obligatorio al usar una contraseña maestra.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>Si está activado, %1 se iniciará oculto. Puede hacer clic en el icono de la bandeja para mostrarlo.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>Tamaño de fuente</translation>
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
        <translation>Muy grande</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>Elija el tamaño de fuente. Los cambios se aplicarán después de reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>Elija el idioma de la aplicación. Los cambios se aplicarán después de reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>Si está activado, %1 usará colores más oscuros en la interfaz para reducir la fatiga visual.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Canal de actualización</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>Solo actualizaciones recomendadas</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>Todas las actualizaciones al publicarse</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>Registro: activado</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>Abrir el registro de cambios</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>Método de actualización</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>Inicio de la semana</translation>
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
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>Elija qué día empieza la semana para horarios, estadísticas y reinicios semanales.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>Horas de desfase del día siguiente</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>Elija cuántas horas después de medianoche se reinician los planes y las estadísticas (por defecto, 4 a. m.).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>Copia de seguridad diaria de la configuración</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>Se hará una copia de seguridad de su configuración en su perfil de usuario, en Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>Usar formato de 24 horas</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>Si se usa el formato de 24 horas. Si está desactivado, se usará a. m./p. m. cuando sea posible.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>Los cambios de tamaño de fuente se aplicarán después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>Los cambios de idioma se aplicarán después de reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Actualización disponible: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>Elija si %1 le avisará de las actualizaciones o las instalará automáticamente.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>Elegir planes para importar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>Seleccione uno o varios planes que desee importar.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>Planes estándar</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>Planes de la comunidad</translation>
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
        <translation>Lo sentimos, ya ha usado ese código.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>Lo sentimos, el código no es válido o ha caducado.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Código de parada antiguo (sin conexión)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>Puede facilitar su código de solicitud de parada al soporte de Zelmora. Denos algo de tiempo para revisar su solicitud. Si se aprueba, recibirá un código de parada.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>Código de solicitud de parada:</translation>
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
        <translation>Quedan %1 en esta hora</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>Quedan %1 hoy</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>Quedan %1 esta semana</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>Quedan %1 en este día</numerusform>
            <numerusform>Quedan %1 en estos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>Quedan %1 esta semana</numerusform>
            <numerusform>Quedan %1 en estas %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>Quedan %1 este mes</numerusform>
            <numerusform>Quedan %1 en estos %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>Quedan %1 en este periodo de %2</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>Quedan %1 de este límite</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>Quedan %1 para el objetivo de esta hora</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>Quedan %1 para el objetivo del día</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>Quedan %1 para el objetivo de la semana</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>Quedan %1 para el objetivo de este día</numerusform>
            <numerusform>Quedan %1 para el objetivo de estos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>Quedan %1 para el objetivo de esta semana</numerusform>
            <numerusform>Quedan %1 para el objetivo de estas %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>Quedan %1 para el objetivo de este mes</numerusform>
            <numerusform>Quedan %1 para el objetivo de estos %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>Quedan %1 para el objetivo de este periodo de %2</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>Quedan %1 para este objetivo</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>%1 de uso por día</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%1 de uso por día</numerusform>
            <numerusform>%1 de uso cada %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%1 de uso por semana</numerusform>
            <numerusform>%1 de uso cada %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%1 de uso por mes</numerusform>
            <numerusform>%1 de uso cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%1 de uso por %2</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>%1 de uso en total</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>Objetivo de %1 por día</numerusform>
            <numerusform>Objetivo de %1 cada %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>Objetivo de %1 por semana</numerusform>
            <numerusform>Objetivo de %1 cada %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>Objetivo de %1 por mes</numerusform>
            <numerusform>Objetivo de %1 cada %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>Objetivo de %1 por %2</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>Objetivo de %1 en total</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>No queda tiempo en esta hora</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>No queda tiempo hoy</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>No queda tiempo esta semana</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>No queda tiempo en este día</numerusform>
            <numerusform>No queda tiempo en estos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>No queda tiempo esta semana</numerusform>
            <numerusform>No queda tiempo en estas %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>No queda tiempo este mes</numerusform>
            <numerusform>No queda tiempo en estos %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>No queda tiempo en este periodo de %1</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>No queda tiempo en este límite</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>Objetivo de la hora conseguido</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>Objetivo del día conseguido</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>Objetivo de la semana conseguido</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>Objetivo conseguido en este día</numerusform>
            <numerusform>Objetivo conseguido en estos %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>Objetivo conseguido esta semana</numerusform>
            <numerusform>Objetivo conseguido en estas %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>Objetivo conseguido este mes</numerusform>
            <numerusform>Objetivo conseguido en estos %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>Objetivo conseguido en este periodo de %1</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>Objetivo fijado conseguido</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>Introduzca el nombre de la lista</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>La lista «%1» ya existe</translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation>Función de inicio de sesión no disponible.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Estado: OK</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>Sesión iniciada como: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>Este cuadro de diálogo se cerrará automáticamente.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>¡Error en el inicio de sesión único!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Usuario de Windows: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Correo de Windows: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>Proporcione los datos anteriores a su &lt;b&gt;administrador del sistema&lt;/b&gt; para obtener ayuda.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>Haga clic en Aceptar para cerrar este cuadro de diálogo.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>Inicio de sesión único pendiente</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>Correo: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>Intentando conectar...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - Mantente concentrado y productivo</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>Iniciar un plan por nombre o UUID</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>Detener un plan por nombre o UUID</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>Iniciar un plan, o ampliar su tiempo si ya está activo, por nombre o UUID</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>Tiempo en minutos (para --start o --restart)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>Mostrar todos los planes con su estado</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>Contraseña para planes protegidos</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>Interno: iniciado por el actualizador</translation>
    </message>
    <message>
        <source>There are no plans.</source>
        <translation>No hay planes.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nombre del plan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 va con %2.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>¡No se puede cerrar sesión en el modo de inicio de sesión automático!
Sesión iniciada como: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>¿Cerrar sesión?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>Sesión iniciada como: %1
¿Seguro que quiere cerrar sesión?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>Coach IA</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>Posición de las notificaciones generales</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Posición en pantalla de las notificaciones de Zelmora</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>Posición de las notificaciones del Coach IA</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>Elija dónde aparecen en pantalla las notificaciones de informes del Coach IA</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Reproducir sonidos</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>Reproducir sonidos al iniciar, detener, pausar, etc. los planes</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>Notificaciones de bloqueo</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>Mostrar un mensaje cuando se bloquee algo y el motivo</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>Horas de silencio</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>Silenciar los sonidos de notificación durante las horas de silencio</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>Inicio de las horas de silencio</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>Fin de las horas de silencio</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>Intervalo fijo: umbral normal/bajo</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>Separación entre las notificaciones de tiempo normal y de tiempo bajo (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>Intervalo fijo: notificar cada (normal)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>Con qué frecuencia aparecerán las notificaciones por encima del umbral (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>Intervalo fijo: notificar cada (bajo)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>Con qué frecuencia aparecerá la notificación por debajo del umbral (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>Alerta de tiempo de pantalla diario</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>Mostrar una notificación cuando el tiempo de pantalla diario supere el umbral</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>Umbral entre semana (horas)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>Avisar tras este número de horas de tiempo de pantalla entre semana (lun-vie)</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>Umbral en fin de semana (horas)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>Avisar tras este número de horas de tiempo de pantalla en fin de semana (sáb-dom)</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>¿Qué quiere conseguir?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>¿Qué nivel de rigor desea?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>¿Cuándo debe aplicarse el bloqueo?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>¡Todo listo!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>Bienvenido a %1: vamos a configurarlo todo</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>Seleccione al menos un objetivo</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Omitir configuración</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>Crear planes</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>Anulación por compañero (obligatoria)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>Anulación por compañero</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>Permitir que un compañero de confianza anule esta protección</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprobación del compañero</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Escriba estos %1 caracteres sin errores:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Escriba estos %1 caracteres:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Solicitud enviada</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Espere su aprobación o introduzca el código que le proporcione:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Escriba aquí</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>Pausar durante:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Añadir compañero de confianza</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Ya tiene una solicitud pendiente para este plan. Si crea una nueva, se cancelará la existente.</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>Pausar el plan «%1»</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>Editar la lista permitida del plan «%1»</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>Editar el plan «%1»</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>Detener el plan «%1»</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Demasiadas contraseñas incorrectas. Inténtelo de nuevo dentro de %1 s.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>Los caracteres no coinciden.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>No se pudo enviar la solicitud: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>Aprobación pendiente</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Solicitud aprobada</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Solicitud denegada</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>Código aceptado.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>Este plan tiene cambios pendientes de aprobación por un compañero de confianza.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>Introduzca el código del compañero o espere su aprobación:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Introduzca el código aquí</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Cancelar solicitud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Su plan tiene protección forzada. Pida a su compañero de confianza que apruebe omitir este descanso.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>Su plan tiene protección forzada. Pida a su compañero de confianza que apruebe posponer este descanso.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>Su plan tiene protección forzada. Pida a su compañero de confianza que apruebe detener este plan.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>Omitir descanso</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Ampliar tiempo</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>Detener plan</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Solicitar código de parada</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>¿Posponer u omitir?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>¿Omitir?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>¿Posponer?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>¿Desea posponer u omitir el descanso?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>¿Desea omitir el descanso?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>¿Desea posponer el descanso?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>Definir duración del aplazamiento</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>Definir duración del aplazamiento:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>¿Detener el plan?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>¿Seguro que quiere detener este plan? El plan se desactivará por completo.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>Ya tiene una solicitud pendiente para este plan. Si crea una nueva, se cancelará la existente.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Esperando al usuario</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>¡Tómese un descanso!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>Podrá volver a trabajar en %1.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>Podrá omitirlo en %1</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(Mueva el ratón para continuar)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>Confirmar acción</translation>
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
        <translation>Información del plan</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Nombre del plan</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>Escriba aquí el nombre de su plan</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Ya existe un plan con este nombre</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>No se puede cambiar el nombre del plan mientras esté activado y tenga compañeros de confianza.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>Escriba aquí una descripción</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Cambio de estado</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>Uso del objetivo de tiempo</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>Uso del límite de tiempo</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>Empieza pronto</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>Termina pronto</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>Intervalos fijos</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostrar temporizador</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>Tiempo de inactividad</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>Sincronizar con dispositivos:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>Modo castigo (sitios web)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Tras bloqueos repetidos, se le castigará SIN Internet (con su método de bloqueo de apps). ¡Precaución! ¡Podría perder trabajo!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>Modo castigo (aplicaciones)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>Tras bloqueos repetidos, se le castigará SIN apps (con su método de bloqueo de apps). ¡Precaución! ¡Podría perder trabajo!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>Número de bloqueos</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>Ventana de reincidencia (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>Duración del castigo (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>Alerta de tiempo de pantalla</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>Hoy lleva %1 h %2 min delante de la pantalla.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>El pomodoro termina en 30 s</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>La sesión termina en %1.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>La sesión termina en 30 s.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>El descanso empieza en 1 minuto.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>El descanso empieza en 5 minutos.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>Quedan 5 min de uso</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>Queda 1 min de uso</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>Quedan 30 s de uso</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>Quedan 10 s de uso</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>Quedan 5 min para el objetivo</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>¡Objetivo iniciado!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>¡Objetivo conseguido!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>Apertura iniciada
%1 permitido</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>Apertura finalizada
%1 de descanso</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>Descanso terminado</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>Límite de tiempo restablecido a %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>Objetivo de tiempo restablecido a %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>Restablecer pausas/aperturas permitidas</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>Empieza en 30 s</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>Empieza en 5 minutos</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>La pausa termina en %1 segundos.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>Se ha bloqueado el navegador porque no se pudo obtener la URL. ¡Detenga los planes e instale nuestra extensión!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>Comandos del portapapeles protegidos</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>¡Acción protegida por %1!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>¡%1 bloqueado mientras haya algún plan activado!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>¡No se permiten cambios de fecha y hora mientras haya algún plan en ejecución!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>¡%1 bloqueado mientras haya algún plan en ejecución!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>No se puede editar el plan mientras se edita otro plan.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>No se puede editar el plan</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>Se ha bloqueado el navegador porque falló el bloqueo del sitio web.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>Proceso forzado a cerrarse</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>Castigo: queda %1</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>El modo castigo está activo</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>Intento de bloqueo %1 de %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>Portapapeles vaciado</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>¡Ha alcanzado el número máximo de planes!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>Forzado</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>Ya existe un plan llamado «%1». Cambie el nombre del plan antes de cerrar.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>Ya existe un plan llamado «%1». Cambie el nombre del plan antes de guardar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>Estos cambios requerirán la aprobación de un compañero de confianza antes de poder aplicarse.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>Ha elegido bloquear todas las aplicaciones, pero no tiene ninguna aplicación en su lista permitida. ¿Seguro que quiere bloquear todas las aplicaciones?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>¡No se puede cambiar el estado del plan mientras se está editando!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>¡No se puede iniciar un plan sin horario seleccionado!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>¡No se puede iniciar un plan sin tipo seleccionado!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>El plan tiene un periodo previo forzado y no se puede detener. El plan empieza en %1.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>en descanso</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>El plan tiene protección forzada mientras está %1 y no se puede detener.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>¡No se puede iniciar un plan forzado sin fin!</translation>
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
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>Posponer de nuevo</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>Pausar de nuevo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Restablecer tiempo</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>Restablecer aperturas</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>Restablecer descansos</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Ampliar tiempo</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>Descansar ahora</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>Saltar tiempo</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>Omitir retraso</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>Añadir sitio a %1</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>Añadir app a %1</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>Añadir sitio a la lista permitida</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>Añadir app a la lista permitida</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Ocultar temporizador</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Mostrar temporizador</translation>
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
        <translation>Enviar a la biblioteca</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>No se permite editar un plan con una lista de elementos grande mientras haya planes activados.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>No puede cambiar el nombre de un plan activado mientras tenga compañeros de confianza. Detenga primero el plan para cambiarle el nombre.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>¿Seguro que quiere eliminar este plan?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>Añada una descripción al plan antes de enviarlo.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>Su plan se enviará a la biblioteca de Zelmora. Si se aprueba, estará disponible para la comunidad de Zelmora. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>Plan enviado a la biblioteca correctamente. ¡Gracias por su contribución!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>No se pudo enviar el plan a la biblioteca.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>Forzado</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>Acciones del plan</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>Editar plan</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>Ponga nombre a su plan</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>Ya existe un plan con este nombre</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retraso</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nombre</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>Definir duración del salto</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>Duración del salto:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>%1 de uso, %2 de descanso</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>No queda tiempo</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>Objetivo conseguido</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Manténgase concentrado</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Sin regla definida</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Todas las aperturas (%1) usadas</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 de uso</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>%1 de descanso</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>Quedan %1 de descanso</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 hasta el reinicio por inactividad</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 de descanso en %2</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(Cada %1)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%1 de descanso cada %2</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 usado)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>Quedan %1 de aplazamiento</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>Quedan %1 de pausa</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 hasta la parada diferida</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Esperando al usuario</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Ningún horario seleccionado</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(Plan no activado)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 hasta el inicio (%2)</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>%1 hasta el fin del descanso</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 hasta el final (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 de retraso de inicio</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>Descanso corto de %1</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>Descanso largo de %1</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>Activo todo el día</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>%1 hasta el final del intervalo</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>Quedan %1 en la sesión</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Sin horario definido</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>Caducó el %1</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>El plan termina %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Hoy no hay sesiones</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 hasta la próxima sesión</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Día %1 de %2</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>Contraseña (activo) definida</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>Retraso en activo: %1</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>Contraseña (inactivo) definida</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>Retraso en inactivo: %1</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>Modo forzado activado</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>Aplazamiento de %1 activado</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>Pausa de %1 activada</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>Posponer descanso activado</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>Pausas activadas</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>Planes asignados</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>Gestione sus planes</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Añadir un plan</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Configuración rápida</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ Suscrito a las novedades</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ Suscribirse a las novedades</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ Se ha cancelado su suscripción.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ ¡Preferencias actualizadas!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ ¡Se ha suscrito! Gracias por mantenerse al día.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>Manténgase al día: novedades del producto, consejos y artículos del blog</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>Elija qué quiere recibir:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>Novedades del producto (nuevas funciones y versiones)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>Artículos del blog y consejos</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Pruebas beta (acceso anticipado a nuevas funciones)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>Todavía no tiene planes.

Haga clic en «Configuración rápida» para empezar en menos de un minuto,
o en «Añadir un plan» para crear uno desde cero.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>Eliminar planes</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar seleccionados</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>Desmarque los planes que quiera conservar:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>aperturas ilimitadas</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n apertura</numerusform>
            <numerusform>%n aperturas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>%1 de uso, luego</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>Aperturas: %1/ilimitadas</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>Aperturas: %1/%n</numerusform>
            <numerusform>Aperturas: %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>Objetivo de %1 fijado</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>Límite de %1 fijado</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>%1 de descanso hasta el
Pomodoro %2 de %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 de concentración hasta el descanso de %2
Pomodoro %3 de %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 para terminar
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
            <numerusform>%n pomodoro por serie</numerusform>
            <numerusform>%n pomodoros por serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoy a las %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>%1 hasta la hora de inicio</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Mañana a las %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>Protección activa: %n carácter aleatorio</numerusform>
            <numerusform>Protección activa: %n caracteres aleatorios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>Protección inactiva: %n carácter aleatorio</numerusform>
            <numerusform>Protección inactiva: %n caracteres aleatorios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>Aplazamientos usados: %1 de %n</numerusform>
            <numerusform>Aplazamientos usados: %1 de %n</numerusform>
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
        <translation>NO podrá detener el plan mientras esté activo. Asegúrese de saber lo que hace</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>NO podrá detener el plan mientras esté en espera. Defina una fecha de fin en la página anterior.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>NO podrá omitir una pantalla de descanso. Asegúrese de saber lo que hace</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>Protección en activo</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>Reto para detener el plan mientras está activo</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>Retraso de parada en activo (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>Aplicar la protección activa antes del inicio (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>Usa la protección activa durante el periodo previo al inicio programado mientras está en espera</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>Protección en espera</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>Reto para detener el plan mientras está en espera</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>Retraso de parada en espera (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>Tiempo de espera antes de que el plan se detenga realmente</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Omitir descanso</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>Reto para omitir una pantalla de descanso</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>Límite de omisiones (por día)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>Número máximo de descansos omitidos por día</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>Posponer descanso</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>Reto para posponer una pantalla de descanso</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>Reto para pausar el plan</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>Límite de aplazamientos (por día)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>Límite de pausas (por día)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>Número máximo de aplazamientos de descanso por día</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>Número máximo de pausas permitidas por día</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>Duración del aplazamiento (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>Duración de la pausa (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>Duración máxima de cada aplazamiento de descanso</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>Duración máxima de cada pausa</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>Añadir a la lista permitida</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>Reto para añadir sitios o apps mientras el plan está activado</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>Protección de edición</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>Reto para editar el plan en cualquier estado o eliminarlo cuando está detenido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>Forzado</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Sin protección</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Caracteres aleatorios</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>Contraseña definida</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>Caracteres aleatorios</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>Contraseña personalizada</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfecto</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>¡Si comete un error de escritura, tendrá que empezar de nuevo!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>Sesión de concentración</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Lista de bloqueo</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>Lista de límites</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>Lista de objetivos</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>Límite de aperturas</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>Descanso de pantalla</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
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
        <translation>(empieza por %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(termina en %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>comodín/regex</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 coincide con %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1 seg</translation>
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
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 días</translation>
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
        <translation>%1 día </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 días </translation>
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>¡Copiado al portapapeles!</translation>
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
        <translation>¡A trabajar!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>Plan iniciado</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>Plan completado. ¡Bien hecho!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>Plan detenido</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>Plan caducado</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Hora de descansar</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>Plan en espera</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Esperando al usuario</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>Esperando actividad</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>Plan en pausa</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Tiempo de descanso</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>Plan actualizado</translation>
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
        <translation>Días</translation>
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
        <translation>Días</translation>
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
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>Retraso antes del inicio</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesión de concentración</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Descanso de pantalla tras %1</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Volver a mostrar al detener</translation>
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
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Duración de la sesión</translation>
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
        <translation>No puede definir un periodo inferior al anterior: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>No tiene permiso para cerrar %1.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>No se puede cerrar %1 porque aún se está cargando.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>No se puede cerrar %1 a menos que todos los planes estén desactivados.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>Tipo de plan (Descansos de pantalla)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>Duración del descanso (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>¿Cuánto tiempo quiere descansar?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>Descanso cada (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>Los descansos se producirán tras este tiempo de uso del equipo o de las distracciones.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>Descanso mínimo (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>No se podrá omitir hasta que pase este tiempo. Ponga 0 para no fijar un mínimo.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>Tipo de plan (Mantener la concentración)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>Este plan simplemente bloqueará las apps/sitios elegidos siempre que esté activo.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>Tipo de plan (Entrenar hábitos)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>Limite las aperturas (usos) de las apps/sitios elegidos.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>Máximo de aperturas por día</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>Cuántas veces puede usar (abrir) los sitios/apps en un día.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>Tiempo máximo por apertura (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>Cuánto tiempo puede usar los sitios/apps cada vez.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>Tiempo de inactividad por apertura (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>La apertura terminará automáticamente tras este tiempo si no ha usado los sitios/apps.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>Descanso mínimo tras una apertura (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>Cuánto tiempo debe esperar antes de volver a usar los sitios/apps.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Elija un tipo de plan</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>Mantener la concentración</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Límite de tiempo</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>Entrenar hábitos</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Descansos de pantalla</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>Bloquear todo el acceso a su equipo. Ideal para imponer tiempo de desconexión, por ejemplo después del trabajo o para dormir.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>Bloquear por completo los sitios web o aplicaciones elegidos para una concentración pura e ininterrumpida.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>Defina un «presupuesto de tiempo» para usar su equipo, por ejemplo 4 horas al día.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>Defina un «presupuesto de tiempo» para los sitios web o aplicaciones que le distraen, por ejemplo 15 minutos por hora.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>Cree hábitos conscientes limitando cuántas veces puede abrir determinados sitios web o aplicaciones cada día.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>Evite el agotamiento y la fatiga visual imponiendo descansos regulares lejos del equipo para recargar energías.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>Limitar equipo</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Bloquear equipo</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>Limitar todo su equipo en lugar de solo determinadas apps/sitios web.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>Bloquear todo su equipo en lugar de solo determinadas apps/sitios web.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>Tipo de plan (Objetivo de tiempo)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>Tipo de plan (Límite de tiempo)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>Definir modo de tiempo (Plan de varios días)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>El plan seguirá el horario de abajo. El día 1 es el día en que se inició el plan.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Volver a los días</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Definir horario</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>Selección rápida</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Días impares</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Días pares</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>Seleccionar no vacíos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>Secuencia personalizada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>Secuencia activa:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>Secuencia omitida:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>Temporizador rápido</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>Inicie una sesión de concentración cronometrada. Perfecto para sprints de trabajo, con opciones de retraso de inicio, descanso de pantalla automático e inicio programado.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Horario semanal</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>Ponga su concentración en piloto automático. Cree un horario semanal recurrente para crear hábitos y automatizar su tiempo productivo.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>Trabaje en sprints estructurados con descansos programados. Esta técnica popular ayuda a mantener la energía alta y a prevenir el agotamiento.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>Plan de varios días</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>Diseñe un programa de varios días con un horario propio para cada día. Ideal para proyectos concretos, retos o desintoxicaciones digitales.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>Definir modo de tiempo</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>Definir modo de tiempo (Pomodoro)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>Concéntrese en su trabajo durante un tiempo, luego tómese un descanso y repita.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>Número de pomodoros</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>El número total de pomodoros.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>Duración del pomodoro</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>La duración de cada pomodoro. (hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>Duración del descanso corto</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>La duración de cada descanso corto. (hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>Pomodoros por serie</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>Tras una serie, obtendrá un descanso más largo. Debe ser menor que el número de pomodoros para que tenga efecto.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>Duración del descanso largo</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>Cuánto durará su descanso después de cada serie (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>Esperar al usuario</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>Pantalla en blanco durante los descansos</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Cuenta atrás con el equipo en suspensión/apagado</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>Definir modo de tiempo (Horario semanal)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>Definir modo de tiempo (Horario semanal) - %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>Ponga su plan en piloto automático con un horario predefinido.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>Seleccione uno o varios días para definir su horario.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>Los días con horario ya definido aparecen sombreados en azul.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>Horario de oficina</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Entre semana</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Fines de semana</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>Activar el plan automáticamente cada día</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Volver a los días</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Definir horario</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>Fecha de fin: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Definir fecha de fin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>Esta acción borrará todos los intervalos de tiempo existentes. ¿Seguro que quiere continuar?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>Definir modo de tiempo (Temporizador rápido)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>Una vez iniciado, el plan se ejecutará durante el tiempo indicado.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Retraso antes de %1</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesión de concentración</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Descanso de pantalla tras %1</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>Mostrar el diálogo de inicio del plan</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Volver a mostrar al detener</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Cuenta atrás con el equipo en suspensión/apagado</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Duración de la sesión</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>Siempre activo (24/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>Los planes están activos todo el día, todos los días</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>Entre semana, 9-17 h</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>Activo durante el horario laboral habitual, de lunes a viernes</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>Horario personalizado</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>Defina su propio horario</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>A demanda</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>Inicie y detenga los planes manualmente cuando quiera</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>Elija cuándo deben estar activos sus planes.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>Todos los planes se crearán desactivados. Actívelos desde la pestaña Planes cuando esté listo.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>Inicio programado</translation>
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
        <translation>X</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>Compañeros</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>Es posible que Zelmora deba reiniciarse para aplicar este cambio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Recordatorios suaves</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>Límite de tiempo de 1 hora al día. Sin protección por contraseña. Fácil de pausar o detener.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>Firme pero flexible</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>Límite de tiempo de 30 minutos al día. Protección con contraseña aleatoria. Pausas limitadas.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>Bloqueo total</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>Bloqueo completo con protección por contraseña segura. Sin pausas ni atajos.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>Elija con qué rigor deben aplicar el bloqueo sus planes.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>Siempre podrá ajustar esta configuración más adelante para cada plan por separado.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> años</translation>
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
        <translation> días</translation>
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
        <translation>Tiempo en pantalla</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Aperturas</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>Primera actividad: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>Última actividad: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>Activo: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>En pantalla: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>Aperturas: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>Totales diarios</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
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
        <translation>¡No se puede borrar el elemento mientras «Proteger estadísticas» esté activado! (Configuración-&gt;Sistema)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar elemento</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mes pasado</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semana pasada</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Tiempo activo</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>Tiempo en pantalla</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Aperturas</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>¡No se puede borrar el historial mientras «Proteger estadísticas» esté activado! (Configuración-&gt;Sistema)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>Confirmar acción</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>¿Borrar todo el historial?</translation>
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
        <translation>Actividad</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>Indique un motivo para su solicitud de parada.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>¡Las solicitudes de parada al soporte están desactivadas para usted!</translation>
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
        <translation>Pruebe a iniciar sesión para acceder a sus compañeros de confianza.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>Ya tiene una solicitud pendiente. Espere la respuesta del soporte.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Solicitud enviada al soporte de Zelmora. Los planes se detendrán automáticamente cuando se apruebe, o introduzca el código de abajo.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>Iniciar sesión puede ayudar a resolver este problema.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>Aprobado con retraso: los planes se detendrán a partir de %1</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>Seleccione los planes para los que solicitar un código de parada:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>Su compañero o Zelmora pueden requerir un motivo para aprobar su solicitud</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Solicitar aprobación del compañero</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Solicitar a Zelmora</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora no ofrece soporte 24/7. Le recomendamos configurar un compañero de confianza para obtener respuestas más rápidas.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>Su correo (para poder responderle):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>Enviar solicitud</translation>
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
        <translation>Código de parada antiguo (sin conexión)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Añadir compañero de confianza</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Solicitud aprobada</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>Código aceptado. Su solicitud ha sido aprobada.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Solicitud denegada</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>Ya tiene una solicitud pendiente para uno o varios de los planes seleccionados. Si crea una nueva, se cancelará la existente.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>Solicitud pendiente</translation>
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
            <numerusform>Se creará %n plan. Actívelo con el interruptor para habilitarlo ya.</numerusform>
            <numerusform>Se crearán %n planes. Actívelos con el interruptor para habilitarlos ya.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Horario:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>Siempre activo (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Entre semana, 9-17 h</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>A demanda</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n objetivo</numerusform><numerusform>%n objetivos</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>Sincronizar con dispositivos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>Cargando dispositivos...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>Dispositivos nuevos</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>Se requiere al menos un dispositivo</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>Un plan debe estar activo en al menos un dispositivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>¿Quitar de este dispositivo?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>Este plan se quitará de este dispositivo cuando haga clic en Hecho.</translation>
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
        <translation>Sincronización por carpeta (antigua)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>Sincronizar planes y configuración entre dispositivos.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>¡No se puede desactivar la sincronización mientras haya algún plan activado!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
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
        <translation>Salida</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (no es necesario con el reloj interno)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>Proteger el proceso de %1</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>Reinicia el proceso de %1 si se finaliza con herramientas como el Administrador de tareas o el Monitor de Actividad</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>Proteger la configuración de %1</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>Esta opción activa la protección de los archivos de configuración de %1</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>Modo agresivo</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>El modo agresivo detecta sitios web y apps más rápido, pero consume más CPU y batería. (No recomendado para la mayoría)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>Bloquear el Monitor de Actividad</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>Bloquear administrador(es) de tareas</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>Bloquea por completo el Administrador de tareas o el Monitor de Actividad y herramientas similares conocidas</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>Bloquear Terminal / iTerm</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>Bloquear el símbolo del sistema</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>Bloquea el símbolo del sistema/terminal para evitar trampas</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>Desactivar símbolo del sistema/scripts</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>Desactiva el símbolo del sistema / los scripts en todo el sistema. No lo active si es desarrollador.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>Proteger comandos del terminal</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>Supervisa las ventanas de terminal y las cierra si detecta palabras clave protegidas.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>Proteger las carpetas de %1</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>Impide que los usuarios vean las carpetas de instalación/configuración de %1 en el Explorador/Finder</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>Proteger estadísticas</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>Impide que se borren o desactiven las estadísticas. Este ajuste solo se puede desactivar cuando todos los planes están detenidos.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>Usar reloj interno y obtener la hora de Internet</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>Con esta opción, %1 usará su propio reloj interno y verificará la hora a través de Internet. Si cambia de zona horaria en su equipo, deberá detener todos los planes para que %1 acepte el cambio.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>Bloquear preferencias de fecha y hora</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>Bloquear el cambio de fecha y hora</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>Bloquea la configuración de fecha y hora de su equipo</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>Bloquear Configuración de PC W10/W11</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>Bloquear preferencias de Usuarios y grupos / Seguridad y privacidad</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>Impedir la suspensión de procesos</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>Esta opción impide que los procesos de %1 queden suspendidos (actívela solo si es necesario)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>Bloquear desinstaladores de terceros</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>Esta opción impide ejecutar ciertas apps de desinstalación de terceros.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>Proteger el historial de PowerShell</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>Esta opción protege el historial de PowerShell.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>Proteger la cuenta de invitado</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>Esta opción protege la cuenta de invitado de macOS.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>Protección frente a limpiadores de inicio</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>Esta opción mantiene %1 en el inicio del equipo aunque un limpiador de inicio lo desactive (actívela solo si es necesario)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>Comprobar ventanas de apps inactivas</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>Permite a %1 bloquear ventanas de apps que están abiertas pero no activas. (Recomendado)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>Comprobar procesos de apps en segundo plano</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>Permite a %1 bloquear procesos de apps que se ejecutan en segundo plano. Requiere más CPU.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>Comprobar ventanas secundarias del navegador</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>Permite a %1 bloquear sitios web siempre que el navegador esté visible, aunque no tenga el foco.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>Comprobar ventanas minimizadas del navegador</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>Permite a %1 bloquear sitios web cuando el navegador está minimizado o tapado por otra app a pantalla completa. (No suele recomendarse)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>Registrar uso de apps (localmente)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Activa las estadísticas de uso de aplicaciones. Nota: estos datos solo se guardan localmente en su equipo, ¡nosotros no podemos verlos!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Registrar uso de sitios web (localmente)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Activa las estadísticas de uso de sitios web. Nota: estos datos solo se guardan localmente en su equipo, ¡nosotros no podemos verlos!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>Incluir apps/navegadores en segundo plano en las estadísticas</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>Registra aplicaciones y sitios web abiertos, aunque no tengan el foco. Puede no ser 100 % preciso en macOS debido a limitaciones del sistema.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>Incluir navegación de incógnito en las estadísticas</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>Registra las ventanas de navegación de incógnito.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>Proteger la desinstalación</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>Si intenta desinstalar %1, verá un mensaje indicando que no está permitido. Solo se puede desactivar si no hay planes activados.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>Proteger instalación/actualizaciones (no recomendado)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>Impide instalar actualizaciones de %1 mientras haya algún plan activado (NO recomendado, ya que su versión podría quedar obsoleta).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>Proteger el cambio de usuario</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>Desactiva la función «Cambiar de usuario» de Windows cuando hay un plan activado.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>Proteger el cierre de sesión</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>Impide cerrar la sesión de Windows hasta que se cierren las demás apps o se detengan todos los planes. También impide usar el Administrador de tareas antes de que se inicie %1.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>Proteger el portapapeles</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>Impide que el portapapeles contenga sitios web bloqueados y otros comandos no permitidos. La protección de sitios web se aplica con planes de Mantener la concentración o cuando se ha agotado el límite de tiempo.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>Mostrar el método de bloqueo «Eliminar» para aplicaciones &lt;i&gt;(Usuarios avanzados)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>Muestra el método de bloqueo «Eliminar» para aplicaciones. Solo para usuarios avanzados.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>Mostrar ventanas de temporizador de forma selectiva (p. ej., al usar el límite de tiempo o durante una apertura).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>Mostrar la ventana de temporizador de los planes de Límite de tiempo solo mientras se usa el tiempo.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>Número máximo de planes</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>Activar importación y exportación de planes</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>Permite importar y exportar planes en archivos .ZMP.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>Coach de concentración IA y recopilación de datos anónimos</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>Comparta datos de uso anonimizados para activar el coaching con IA y recomendaciones personalizadas. Sus datos se guardan con un token anónimo que no se puede vincular a su cuenta.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>Informes automáticos del Coach IA</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>Generar automáticamente informes del Coach IA y avisarle cuando estén listos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>Eliminar mis datos</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>Eliminar de forma permanente todos sus datos de uso anónimos de nuestros servidores</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>Consentimiento restablecido. El diálogo volverá a aparecer al abrir el Coach IA.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>Estado de subida restablecido. La próxima subida incluirá todos los datos históricos.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>Se ha aceptado su solicitud de eliminación. Sus datos anónimos se eliminarán de forma permanente de nuestros servidores en breve.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>Datos de actividad subidos correctamente.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>Error en la subida. Compruebe su conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>Eliminar datos anónimos</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>Se eliminarán de forma permanente todos sus datos de uso anónimos de nuestros servidores. ¿Continuar?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>Datos anónimos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>No se pudieron eliminar los datos: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(proceso no incluido en la lista permitida)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Ruta del proceso</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nombre de la app</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(app no incluida en la lista permitida)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>Firma de la app</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Clase de ventana</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(clase no incluida en la lista permitida)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(ventana no incluida en la lista permitida)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> ruta no incluida en la lista permitida</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Ubicación de la carpeta</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(sitio web no incluido en la lista permitida)</translation>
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
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Termina en</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation>COINCIDENCIA</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>Añadir+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>¿Quitar la lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>¿Seguro que quiere quitar esta lista?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>Lista de exclusión</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Lista permitida</translation>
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
        <translation>COINCIDENCIA</translation>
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
        <translation>Cargar lista</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>Descargar lista</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>Guardar como lista</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>Método de bloqueo </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>Seleccione las categorías que desea bloquear. Se han sugerido según sus objetivos.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mensajería</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>Vídeo y streaming</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>Contenido para adultos</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>Bloquea sitios web para adultos y NSFW mediante la detección del título</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>Sitios web personalizados (opcional)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>Añada más URL separadas por comas o saltos de línea</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>Elija su tema</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>Puede cambiarlo más adelante en Configuración</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>Defina un objetivo de tiempo para las apps/sitios elegidos. El progreso se restablecerá al final de cada intervalo de tiempo.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>Defina un límite de tiempo para las apps/sitios elegidos. El tiempo permitido se restablecerá al final de cada intervalo de tiempo.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>Objetivo de tiempo</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>Tiempo permitido</translation>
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
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>Por hora/minuto</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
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
        <translation>a. m.</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>p. m.</translation>
    </message>
</context>
<context>
    <name>TimerWindowControllerHelpers</name>
    <message>
        <source>Active all day</source>
        <translation>Activo todo el día</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 hasta el reinicio por inactividad</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%1 de descanso en %2</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Manténgase concentrado</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Sin regla definida</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>Quedan %1 de aplazamiento</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>Quedan %1 de pausa</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 hasta la parada diferida</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 hasta el inicio (%2)</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 hasta el final (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>%1 de retraso de inicio</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>Quedan %1 en la sesión</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Sin horario definido</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 hasta la próxima sesión</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>No hay más sesiones</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Hoy no hay sesiones</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Esperando al usuario</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Ningún horario seleccionado</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Todas las aperturas (%1) usadas</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>Quedan %1 de descanso</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>%1 de uso</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>%1 hasta el descanso</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>%1 de descanso hasta el
pomodoro %2 de %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>%1 de concentración hasta el descanso de %2
Pomodoro %3 de %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 para terminar
Pomodoro %2 de %3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoy a las %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Mañana a las %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>El plan termina el %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>Día %1 de %2</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>Escribir otro</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>¡Ya añadido!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>¡Actualización disponible!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>La versión %1 está lista para instalarse.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Omitir esta versión</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>Concentración en el trabajo</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Bloquear distracciones en horario laboral</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Limitar redes sociales</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Limitar el tiempo en redes sociales</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Bloquear contenido para adultos</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>Bloquear sitios para adultos y NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Descansos de pantalla</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Tomar descansos regulares de la pantalla</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Desintoxicación digital</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Bloquear todas las distracciones para concentrarse a fondo</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Limitar los juegos</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>Limitar el tiempo en plataformas de juegos</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>Se ha bloqueado una ventana secundaria del navegador.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>Instalar extensión</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>No se encuentra la extensión. El navegador se bloqueará en %1 segundos.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>Se ha bloqueado el navegador porque no se encuentra la extensión. ¡Instale nuestra extensión!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>¡bloqueado durante la apertura!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>¡bloqueado mientras haya algún plan activado!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>Sitios web recientes</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Añadir los suyos</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>Introduzca los sitios web aquí (uno por línea)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1: algunos sitios web</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1: todos los sitios web</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>Añadir sitio</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>Cerrar la pestaña</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>Abrir pestaña nueva</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>Ir a inicio</translation>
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
        <translation>Introduzca la URL del sitio web</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Introduzca el título del sitio web</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>Su informe del Coach IA está listo. Haga clic para verlo.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>Informe del Coach IA</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>El historial de actividad estaba dañado. Se ha conservado como %1 y se ha iniciado uno nuevo vacío.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>Historial de actividad dañado</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>No se pudieron guardar sus planes: no se puede escribir en %1. ¿Está lleno el disco? Los cambios se conservan mientras Zelmora esté en ejecución y se guardarán en cuanto se pueda volver a escribir el archivo.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>¡Instale la actualización manualmente!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>Sincronización de dispositivos de %1</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>Esta función requiere una carpeta compartida a la que puedan acceder todos los equipos.
Le recomendamos crear una carpeta nueva en su Dropbox / OneDrive / Google Drive con el nombre «ZelmoraSync» (por ejemplo). También puede usar una carpeta de red compartida.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>Seleccionar carpeta de sincronización</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>¡No se puede activar la sincronización con esta ubicación mientras haya algún plan activado!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>No se puede sincronizar</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>Se importarán los datos de sincronización.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>Los datos existentes sobrescribirán sus planes y configuración actuales, y no se puede deshacer. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>Configuración exportada correctamente a la ubicación de sincronización</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>Error al exportar la configuración a:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>Exportar plan como</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Plan de Zelmora (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>Importar plan desde</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importar plan</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 no contiene ningún plan: el archivo está vacío.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>No se pudo importar ningún plan de %1: el archivo está dañado o no es un archivo de plan de Zelmora.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>No se pudieron leer %1 de los planes de %2: esa parte del archivo está dañada. Los demás planes se han importado.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>No se encontró el plan «%1»</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>Ya existe un plan llamado «%1»</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>«%1» está protegido: supere su reto de protección para aplicar este cambio</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>No hay cambios válidos que aplicar</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>Tipo de acción no admitido: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>Los navegadores no pueden comunicarse con Zelmora: el enlace con los navegadores no puede aceptar conexiones (%1). Hasta que se reinicie Zelmora, los sitios web solo se reconocen por el título de su ventana.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>Enlace con los navegadores no disponible</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>La línea de comandos no puede comunicarse con Zelmora: su socket no puede aceptar conexiones (%1). Los comandos como --list, --start y --stop fallarán hasta que se reinicie Zelmora.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>Línea de comandos no disponible</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>¡No se puede activar este ajuste mientras haya algún plan activado!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>¡No se puede desactivar este ajuste mientras haya algún plan activado!</translation>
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
        <translation>Coincidencia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>todo</translation>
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
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 no puede estar vacío.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>El campo de contraseña no puede estar vacío.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>No se puede iniciar sesión.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>No se puede iniciar sesión: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenido a</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>Inicie sesión a continuación</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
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
        <translation>Recordar mis datos de inicio de sesión</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>¿No tiene cuenta? %1Regístrese gratis%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1Restablecer contraseña%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>Al iniciar sesión, sus datos se guardarán de forma segura. Para más información, consulte nuestra %1política de privacidad%2</translation>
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
        <translation>Escriba su contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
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
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>No puede establecer una contraseña vacía</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>Las contraseñas no coinciden</translation>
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
        <translation>Nombre de la aplicación</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Ruta del proceso</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Clase de ventana</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>Firma del programa</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Ubicación de la carpeta</translation>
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
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Termina en</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 sigue en ejecución</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que al cerrar la ventana solo se minimiza: %1 y sus planes siguen en ejecución. Recupere la ventana desde la barra de tareas o la lista de ventanas, o iniciando %1 de nuevo.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Ocultar Zelmora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>Inicio de sesión correcto</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>Ha iniciado sesión correctamente. La ventana de la aplicación se ocultará ahora.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>