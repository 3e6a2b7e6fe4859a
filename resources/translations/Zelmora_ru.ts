<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>Предлагаемые изменения</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (применено)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>Применить изменение?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>Поделитесь мнением (необязательно)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>Отзыв анонимный</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>Совет: обновите контекст выше, чтобы коуч лучше понимал ваши цели.</translation>
    </message>
</context>
<context>
    <name>AICoachReport</name>
    <message>
        <source>AI Coach v%1</source>
        <translation>ИИ-коуч v%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>ИИ-коуч фокуса</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Применено: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>Загрузка данных...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>Анализ...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Создать заново</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ Изменить контекст</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ Добавить контекст</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ Изменить контекст</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ Добавить контекст</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>Например: я работаю из дома, моя цель — меньше сидеть в соцсетях, у меня два монитора... Чтобы учитывать личные устройства отдельно, добавьте: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1Дополнительно</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>Включать планы (рекомендуется)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Включайте планы Zelmora в отчёты, чтобы ИИ-коуч мог оценить их эффективность. Рекомендуется для самых полезных выводов.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>Скрывать названия приложений, сайтов и устройств</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>Если включено, передаётся только количество использований — конкретные названия приложений, сайтов и устройств не попадают в отчёты. Это повышает конфиденциальность, но снижает детальность отчётов. Не рекомендуется.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>Отчётов сегодня: %1 / %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Уверены?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>Контекст: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>Загрузка данных об активности... Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>Выберите период выше и нажмите «Создать отчёт», чтобы получить персональные рекомендации по концентрации.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>Совет: с помощью «Добавить контекст» расскажите коучу о своих целях или рабочей обстановке, чтобы получать более точные советы.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>Спасибо за отзыв!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>Последние 90 дней</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Последние 14 дней</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>Помогите коучу понять ваши цели</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>Задать контекст</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>Отчёты полезнее, когда коуч знает, чего вы хотите добиться. Задать контекст сейчас?

Например: ваши цели, рабочая обстановка, что вы хотите заблокировать или ограничить.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>Управление партнёрами по ответственности заблокировано.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>Активен менее чем через 1 ч</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>Активен через %n час</numerusform>
            <numerusform>Активен через %n часа</numerusform>
            <numerusform>Активен через %n часов</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> — остановите все планы, чтобы активировать сразу</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждён</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>Партнёры по ответственности</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>Добавьте доверенных партнёров, которые смогут получать коды разблокировки, когда вы пытаетесь остановить или изменить свои планы. После подтверждения только сам партнёр может удалить себя.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>Примечание: партнёры, добавленные во время работы планов, активируются с задержкой 24 часа.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>Управление партнёрами по ответственности заблокировано.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Добавить партнёра по ответственности</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>Эл. почта партнёра</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Имя (необязательно)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>Разблокировать партнёров</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>Заблокировать партнёров</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>Остановите все планы для разблокировки</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>Поскольку ваши планы сейчас работают, этот партнёр станет активным через 24 часа после подтверждения.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>Этот партнёр станет активным сразу после подтверждения.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>Партнёр удалён.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>Вы не сможете добавлять или удалять партнёров по ответственности, пока все ваши планы не будут остановлены.

Вы уверены?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>Приглашение отправлено на адрес %1. Попросите получателя проверить почту и перейти по ссылке подтверждения.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>Не удалось добавить партнёра: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>Выберите тип</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>Достигнут предел</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>В целях безопасности добавляйте не более %1 записей за раз.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>Включить ИИ-коуча фокуса</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Может быть, позже</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>Да, включить</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>Получите персональный ИИ-отчёт о своих цифровых привычках на основе реальных данных об активности.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>Ваш ИИ-коуч:
• Точно покажет, на что уходит ваше экранное время каждый день
• Найдёт незаметные закономерности — поздние ночи, переработки, частое переключение задач
• Проанализирует ваши перерывы и отметит слишком долгие сеансы
• Оценит ваши планы Zelmora — работают ли лимиты или их обходят?
• Порекомендует конкретные планы, чтобы вернуть потерянные часы</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>Чтобы пользоваться ИИ-коучем, сначала войдите.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>Для этого требуется сбор анонимных данных об использовании. Ваши данные хранятся под случайным токеном и не могут быть связаны с вами. Отключить это или удалить данные можно в любое время в настройках.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>От прокси анонимизации получен пустой токен</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>Не удалось загрузить данные, и сохранённого токена нет. Повторите попытку.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>Не удалось выполнить запрос. Повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>Не удалось получить анонимный токен</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>Недопустимый индекс действия</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>Уже применено</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>У действия нет имени плана</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>Для отчётов коуча нужно ваше согласие на передачу анонимных данных. Включите передачу в настройках коуча, чтобы запросить отчёт.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>Достигнут дневной лимит отчётов (%1 в день). Повторите попытку завтра.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>Анализ данных об активности... Это может занять пару минут, но ожидание того стоит!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>Неожиданный ответ сервера</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>Истекло время создания отчёта. Повторите попытку.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>Отчёт ещё готовится...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>Почти готово... последние штрихи!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>Потеряно соединение с сервером. Повторите попытку.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>Не удалось создать отчёт. Повторите попытку.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>Для этого отчёта отзыв недоступен.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>«%1» — слишком широкое правило для белого списка: оно разрешит почти всё.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>«%1» уже есть в этом списке.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>Объект не добавлен</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>Быстро добавить в чёрный список</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>Быстро добавить в белый список</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>Введите значение объекта</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>Добавить исполняемый файл</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>Добавить имя процесса</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>Введите имя процесса</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>Добавить заголовок окна</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>Введите заголовок окна</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>Добавить имя приложения</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>Введите имя приложения</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>Запущенные процессы</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>Установленные приложения</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>Открытые окна</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Добавить вручную</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Имя приложения</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Имя процесса</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Путь процесса</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Класс окна</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>Введите приложения (по одному в строке). Подсказка: используйте помощник </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation>, чтобы узнать, что вводить (см. справку)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1: некоторые приложения</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1: все приложения</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>Исполняемый файл</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Имя процесса</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>Введите имя процесса</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>Введите заголовок окна</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Имя приложения</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>Введите имя приложения</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выберите файл</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>Запрос отправлен 1 партнёру.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>Запрос отправлен %n партнёру.</numerusform>
            <numerusform>Запрос отправлен %n партнёрам.</numerusform>
            <numerusform>Запрос отправлен %n партнёрам.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 партнёр ещё в 24-часовом периоде активации.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n партнёр ещё в 24-часовом периоде активации.</numerusform>
            <numerusform>%n партнёра ещё в 24-часовом периоде активации.</numerusform>
            <numerusform>%n партнёров ещё в 24-часовом периоде активации.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>Они могут одобрить запрос по почте или сообщить вам код ниже.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>Одобрено с задержкой — изменения вступят в силу в %1</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>Запрос отклонён</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>Неверный код, или этот запрос уже обработан.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 одобряет ваш запрос.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>Ваш запрос одобрен.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 отклоняет ваш запрос.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Ваш запрос отклонён.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>Запрос отклонён: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Запросить одобрение партнёра</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Введите эти символы без ошибок (%1):</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Введите эти символы (%1):</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Отправка запроса...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>Запрос пароля</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Дождитесь одобрения или введите код, который сообщит партнёр:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Запрос отправлен</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Введите здесь</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>Добавьте партнёра по ответственности в настройках</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Слишком много неверных паролей. Повторите попытку через %1 с.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Не удалось отправить запрос: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>Требуется одобрение партнёра</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>Дождитесь одобрения или введите код, который сообщит партнёр.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Отправка запроса...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Запросить одобрение партнёра</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>Или введите код от партнёра:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Не удалось отправить запрос: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>Добавьте партнёра по ответственности в настройках, чтобы получать ответ быстрее.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>Ваш запрос на остановку одобрен. Выбранные планы остановлены.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Запрос одобрен</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>Код принят. Выбранные планы остановлены.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>Ваш запрос отклонён.

Причина: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>Ваш запрос отклонён.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Запрос отклонён</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>Удалить перерыв</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>Добавить перерыв</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>Перерыв %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>Активировать браузер под указателем мыши</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>Любое окно браузера будет выходить на передний план, когда вы наводите на него мышь. Может улучшить определение URL.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>Всегда определять очень популярные сайты по заголовку</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>Очень популярные сайты всегда определяются по заголовку. (Рекомендуется)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>Определять популярные сайты по заголовку, если URL не получен</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>Популярные сайты определяются по заголовку, если браузер не возвращает URL.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>Кэшировать заголовок/URL недавних сайтов</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>Кэшировать заголовок/URL недавно посещённых сайтов. Может улучшить определение URL.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>Учитывать пустой URL при блокировке всех сайтов</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>Если блокируются все сайты, а URL не получен, сайт всё равно блокируется.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Блокировать браузер, если блокировка сайта не удалась &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>Блокировать браузер, если он не закрывает сайт по команде. Используйте с осторожностью! Возможна потеря несохранённой работы.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Перезагружать вкладку, если URL не получен &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>Перезагружать вкладку браузера, если он не возвращает URL. Безопаснее, чем блокировка браузера, но всё равно используйте с осторожностью! Возможна потеря несохранённой работы.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Блокировать браузер, если URL не получен &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>Блокировать браузер, если он не возвращает URL. Используйте с осторожностью! Возможна потеря несохранённой работы.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Блокировать браузер без дополнения &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>Блокировать браузер, если дополнение не установлено или отключено. Используйте с осторожностью! Возможна потеря несохранённой работы.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Блокировать браузер без разрешения на спец. возможности &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>Блокировать все браузеры, если разрешение на специальные возможности отозвано. Браузеры будут заблокированы, пока разрешение снова не будет выдано в системных настройках.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Блокировать переименованный браузер &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>Блокировать окно браузера, если оно было переименовано. Используйте с осторожностью! Возможна потеря несохранённой работы.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Блокировать дополнительные окна браузера &lt;i&gt;(Осторожно!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>Разрешает использовать только ОДНО окно браузера одновременно. Дополнительные окна того же процесса браузера будут закрыты. Используйте с осторожностью! Возможна потеря несохранённой работы.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>Дополнения для браузеров</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>Нажмите для установки: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Установить наше дополнение для Chrome.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Установить наше дополнение для Firefox.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>Без дополнения «Активность» учитывает время в браузере под сайтом, указанным в заголовке окна, или под самим браузером. С дополнением каждая страница учитывается под собственным адресом.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>Этот план блокирует весь Интернет!</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>Этот план при запуске блокирует все социальные сети на 1 час.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>Этот план разрешает 5 минут новостей в час.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>Этот план поможет вам отучиться так часто проверять почту.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>Используйте этот план, чтобы сосредоточиться на работе короткими подходами по методу «Помодоро»!</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>Этот план круглосуточно блокирует все сайты для взрослых.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>Этот план блокирует все игры Steam</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>Этот план не даёт пользоваться компьютером каждый вечер с 21:00.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>Этот план даёт вам 5-минутный перерыв после каждого часа работы.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>Изменить тип плана</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>Изменить режим времени</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, но изменение не удалось сохранить: невозможно записать settings.ini.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>Не указано название плана</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>План не найден: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time поддерживается только для планов «Быстрый таймер» (план «%1» имеет тип %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart поддерживается только для планов «Быстрый таймер» (план «%1» имеет тип %2). Используйте вместо этого --start/--stop.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>Время должно быть не больше %1 мин.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>Не удалось запустить план «%1»</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>План «%1» запущен</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>План «%1» уже активен</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>План «%1» уже остановлен</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>Нельзя остановить план «%1»: у него принудительная защита, и его невозможно остановить никаким способом до истечения срока.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>Нельзя остановить план «%1»: у него защита случайными символами, и его нельзя остановить из командной строки.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>Неверный пароль для плана «%1».</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>Не удалось остановить план «%1»</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>План «%1» остановлен</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>Время должно быть больше текущего оставшегося времени (%1:%2).</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>План «%1» продлён (%2 мин)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Неизвестная команда: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>План «%1» защищён паролем. Используйте: %2 --stop "%1" --password "ваш_пароль"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>Слишком много неверных паролей для плана «%1». Повторите попытку через %2 с.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>Облако не ответило вовремя.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>Облачная учётная запись не настроена.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>Необходимо войти в систему.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>Для партнёров по ответственности нужна ваша собственная учётная запись. Пожалуйста, войдите.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>Длительность работы</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>Длительность перерыва</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Лимит времени</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>Время до начала</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>Лимит пауз</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>Минимальная задержка паузы</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>Лимит пропуска перерывов</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>Защита при активности</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>Защита паузы</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>Защита пропуска перерыва</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>Тип блокировки</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>Тип правила</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>Заблокированные сайты</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>Заблокированные приложения</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>без ограничений</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Расписание: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>Создать новый план: «%1»</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>Статус: Отключено (его можно включить после проверки)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Расписание:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>Защита: Случайная (по умолчанию)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>первый отчёт</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>↓ %1% с %2 (%3 ч/день → %4 ч/день)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>Без изменений с %1 (%2 ч/день)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>↑ %1% с %2 (%3 ч/день → %4 ч/день)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>последний отчёт</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | ↓ %1% по сравнению с %2</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | ↑ %1% по сравнению с %2</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | отчётов за период: %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> и </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>Создан %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>Фокус на работе</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Блокировать отвлечения в рабочее время</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Ограничить соцсети</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Ограничить время в соцсетях</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Блокировать контент для взрослых</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>Блокировать контент для взрослых и NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Перерывы от экрана</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Регулярно отдыхать от экрана</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Цифровой детокс</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Блокировать все отвлечения для глубокой концентрации</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Ограничить игры</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>Ограничить время на игры</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>Свои блокировки</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>Свои сайты, добавленные при настройке</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>Полная блокировка</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>Перерыв от экрана</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>Мягкие напоминания</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>Строго, но гибко</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>Всегда (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Будни 9–17</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>Свои часы</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>По запросу</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>Файл обновления удалён. Перезапустите приложение для обновления.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>Загруженное обновление не прошло проверку и было удалено.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>Обновление отменено пользователем или не прошло проверку подлинности.</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>Выберите дату окончания</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>Выберите дату начала</translation>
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
        <translation>Все устройства</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>Только это устройство</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (это устройство)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n устройство</numerusform><numerusform>%n устройства</numerusform><numerusform>%n устройств</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>Помощник %1</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Имя приложения:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>Имя процесса:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>Путь процесса:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>Заголовок окна:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>Класс окна:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>Подпись программы:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>Расположение папки:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>Активно:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Имя приложения</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n окно)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n окна)</numerusform>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (%n окон)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>Активно: %1 мин</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>Простой: %1 мин</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>Активно сегодня: %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>Отправка запроса...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>Требуется одобрение партнёра</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>Эти изменения должны одобрить ваши партнёры по ответственности:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>Почему вы хотите внести эти изменения?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>Запросить одобрение партнёров</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>Код одобрения:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Отменить запрос</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>Коды экстренной остановки для этой установки не настроены.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(Нажмите в любом месте, чтобы закрыть это сообщение)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>Добавить время для плана:</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>Готовы к перерыву? Задайте время для плана:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>Готовы сосредоточиться? Задайте время для плана:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Задержка перед: %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Установка...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>Текущий пользователь</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>Все пользователи</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>Выберите, запускать ли %1 вместе с компьютером</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>Это изменение недоступно, пока включены планы.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Мастер-пароль</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>Длина случайной строки, которую нужно ввести для доступа к Zelmora</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>Пароли совпадают</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Случайные символы</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>Если задан мастер-пароль, %1 будет запрашивать его перед доступом к главному окну.
(Рекомендуется для бизнеса или родительского контроля)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>При использовании мастер-пароля требуется запуск в свёрнутом виде.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>Если включено, %1 будет запускаться скрытым. Нажмите значок в трее, чтобы открыть окно.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>Масштаб шрифта</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Очень крупный</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>Выберите размер шрифта. Все изменения вступят в силу после перезапуска приложения</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>Выберите язык приложения. Все изменения вступят в силу после перезапуска приложения</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>Если включено, %1 использует более тёмные цвета интерфейса, чтобы снизить нагрузку на глаза.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Канал обновлений</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрый</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>Только рекомендуемые обновления</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>Все обновления по мере выхода</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>Журнал: вкл.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>Проверить обновления сейчас</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>Открыть список изменений</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>Способ обновления</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>Начало недели</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>Выберите день начала недели для расписаний, статистики и еженедельных сбросов.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>Смещение начала дня (ч)</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>Выберите смещение в часах от полуночи для сброса планов и статистики (по умолчанию 4:00).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>Ежедневное резервное копирование</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>Ваши настройки будут сохраняться в профиле пользователя в Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>24-часовой формат</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>Использовать ли 24-часовой формат времени. Если отключено, по возможности используется AM/PM.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>Изменение масштаба шрифта вступит в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>Изменение языка приложения вступит в силу после перезапуска приложения</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>Доступно обновление: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>Выберите, будет ли %1 спрашивать об обновлениях или устанавливать их автоматически.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>Выберите планы для импорта</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>Выберите один или несколько планов для импорта.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>Стандартные планы</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>Планы сообщества</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>Этот код уже был использован.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>Код недействителен или срок его действия истёк.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Устаревший код остановки (офлайн)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>Вы можете передать код запроса на остановку в службу поддержки Zelmora. Пожалуйста, дайте нам время на рассмотрение запроса. В случае одобрения вы получите код остановки.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>Код запроса на остановку:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Код остановки:</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>Осталось %1 на этот час</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>Осталось %1 на сегодня</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>Осталось %1 на эту неделю</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>Осталось %1 на текущий период из %n дня</numerusform>
            <numerusform>Осталось %1 на текущий период из %n дней</numerusform>
            <numerusform>Осталось %1 на текущий период из %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>Осталось %1 на текущий период из %n недели</numerusform>
            <numerusform>Осталось %1 на текущий период из %n недель</numerusform>
            <numerusform>Осталось %1 на текущий период из %n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>Осталось %1 на текущий период из %n месяца</numerusform>
            <numerusform>Осталось %1 на текущий период из %n месяцев</numerusform>
            <numerusform>Осталось %1 на текущий период из %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>Осталось %1 на текущий период (%2)</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>Осталось %1 по этому лимиту</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>До цели на этот час: %1</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>До цели на сегодня: %1</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>До цели на эту неделю: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>До цели на текущий период из %n дня: %1</numerusform>
            <numerusform>До цели на текущий период из %n дней: %1</numerusform>
            <numerusform>До цели на текущий период из %n дней: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>До цели на текущий период из %n недели: %1</numerusform>
            <numerusform>До цели на текущий период из %n недель: %1</numerusform>
            <numerusform>До цели на текущий период из %n недель: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>До цели на текущий период из %n месяца: %1</numerusform>
            <numerusform>До цели на текущий период из %n месяцев: %1</numerusform>
            <numerusform>До цели на текущий период из %n месяцев: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>До цели на текущий период (%2): %1</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>До заданной цели: %1</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>%1 использования в день</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%1 использования на %n день</numerusform>
            <numerusform>%1 использования на %n дня</numerusform>
            <numerusform>%1 использования на %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%1 использования на %n неделю</numerusform>
            <numerusform>%1 использования на %n недели</numerusform>
            <numerusform>%1 использования на %n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%1 использования на %n месяц</numerusform>
            <numerusform>%1 использования на %n месяца</numerusform>
            <numerusform>%1 использования на %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%1 использования на %2</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>%1 использования по лимиту</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>Цель %1 на %n день</numerusform>
            <numerusform>Цель %1 на %n дня</numerusform>
            <numerusform>Цель %1 на %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>Цель %1 на %n неделю</numerusform>
            <numerusform>Цель %1 на %n недели</numerusform>
            <numerusform>Цель %1 на %n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>Цель %1 на %n месяц</numerusform>
            <numerusform>Цель %1 на %n месяца</numerusform>
            <numerusform>Цель %1 на %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>Цель %1 на %2</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>Заданная цель: %1</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>Время на этот час вышло</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>Время на сегодня вышло</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>Время на эту неделю вышло</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>Время на текущий период из %n дня вышло</numerusform>
            <numerusform>Время на текущий период из %n дней вышло</numerusform>
            <numerusform>Время на текущий период из %n дней вышло</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>Время на текущий период из %n недели вышло</numerusform>
            <numerusform>Время на текущий период из %n недель вышло</numerusform>
            <numerusform>Время на текущий период из %n недель вышло</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>Время на текущий период из %n месяца вышло</numerusform>
            <numerusform>Время на текущий период из %n месяцев вышло</numerusform>
            <numerusform>Время на текущий период из %n месяцев вышло</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>Время на текущий период (%1) вышло</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>Время по этому лимиту вышло</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>Цель на этот час достигнута</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>Цель на сегодня достигнута</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>Цель на эту неделю достигнута</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>Цель на текущий период из %n дня достигнута</numerusform>
            <numerusform>Цель на текущий период из %n дней достигнута</numerusform>
            <numerusform>Цель на текущий период из %n дней достигнута</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>Цель на текущий период из %n недели достигнута</numerusform>
            <numerusform>Цель на текущий период из %n недель достигнута</numerusform>
            <numerusform>Цель на текущий период из %n недель достигнута</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>Цель на текущий период из %n месяца достигнута</numerusform>
            <numerusform>Цель на текущий период из %n месяцев достигнута</numerusform>
            <numerusform>Цель на текущий период из %n месяцев достигнута</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>Цель на текущий период (%1) достигнута</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>Заданная цель достигнута</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>Введите название списка</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>Список «%1» уже существует</translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation>Функция входа недоступна.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>Состояние: ОК</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>Вход выполнен как: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>Это окно закроется автоматически.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>Ошибка единого входа!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Имя пользователя Windows: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Эл. почта Windows: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>Для получения помощи сообщите эти данные вашему &lt;b&gt;системному администратору&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>Нажмите «ОК», чтобы закрыть это окно.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>Ожидание единого входа</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>Имя пользователя: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>Эл. почта: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - Оставайтесь сосредоточенными и продуктивными</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>Запустить план по имени или UUID</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>Остановить план по имени или UUID</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>Запустить план или продлить время, если он уже активен, по имени или UUID</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>Время в минутах (для --start или --restart)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>Показать все планы и их состояние</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>Пароль для защищённых планов</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>Служебное: запущено программой обновления</translation>
    </message>
    <message>
        <source>There are no plans.</source>
        <translation>Планов нет.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Название плана</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 используется вместе с %2.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>Невозможно выйти в режиме автоматического входа!
Вход выполнен как: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>Выйти?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>Вход выполнен как: %1
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Планы</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>ИИ-коуч</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>Гайд</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>Положение общих уведомлений</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Положение уведомлений Zelmora на экране</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>Положение уведомлений ИИ-коуча</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>Выберите, где на экране показывать уведомления об отчётах ИИ-коуча</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Воспроизводить звуки</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>Воспроизводить звуки при запуске, остановке, паузе планов и т. д.</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>Уведомления о блокировке</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>Показывать сообщение, когда что-то заблокировано, и причину</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>Тихие часы</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>Отключать звуки уведомлений в тихие часы</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>Начало тихих часов</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>Конец тихих часов</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>Порог обычного/малого остатка для уведомлений</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>Граница между уведомлениями об обычном и малом остатке времени (чч:мм)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>Интервал уведомлений (обычный)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>Как часто появляются уведомления выше порога (чч:мм)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>Интервал уведомлений (малый остаток)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>Как часто появляются уведомления ниже порога (чч:мм)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>Оповещение о дневном экранном времени</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>Показывать уведомление, когда дневное экранное время превышает порог</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>Порог в будни (часы)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>Оповещать после этого количества часов экранного времени в будни (пн–пт)</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>Порог в выходные (часы)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>Оповещать после этого количества часов экранного времени в выходные (сб–вс)</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>Чего вы хотите добиться?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>Насколько строгими должны быть ограничения?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>Когда должна действовать блокировка?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>Всё готово!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>Добро пожаловать в %1 — давайте всё настроим</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>Выберите хотя бы одну цель</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Пропустить настройку</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>Создать планы</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>Отмена партнёром (обязательно)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>Отмена партнёром</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>Разрешить партнёру по ответственности отменять эту защиту</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>Запросить одобрение партнёра</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>Введите эти символы без ошибок (%1):</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>Введите эти символы (%1):</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>Запрос отправлен</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>Дождитесь одобрения или введите код, который сообщит партнёр:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>Введите здесь</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>Пауза на:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Добавить партнёра по ответственности</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>У вас уже есть ожидающий запрос для этого плана. Новый запрос отменит существующий.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Отправка запроса...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>Приостановить план «%1»</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>Изменить белый список плана «%1»</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>Изменить план «%1»</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>Остановить план «%1»</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>Слишком много неверных паролей. Повторите попытку через %1 с.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>Символы не совпадают.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>Не удалось отправить запрос: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>Ожидает одобрения</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Запрос одобрен</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Запрос отклонён</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>Код принят.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>У этого плана есть изменения, ожидающие одобрения партнёра по ответственности.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>Введите код от партнёра или дождитесь одобрения:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Отменить запрос</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (копия)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>В вашем плане включена принудительная защита. Попросите партнёра по ответственности одобрить пропуск этого перерыва.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>В вашем плане включена принудительная защита. Попросите партнёра по ответственности одобрить перенос этого перерыва.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>В вашем плане включена принудительная защита. Попросите партнёра по ответственности одобрить остановку этого плана.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>Пропустить перерыв</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Продлить время</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>Остановить план</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Запросить код остановки</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>Отложить или пропустить?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>Пропустить?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>Отложить?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>Отложить или пропустить перерыв?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>Пропустить перерыв?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>Отложить перерыв?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>Задать длительность переноса</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>Задайте длительность переноса:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>Остановить план?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>Вы действительно хотите остановить этот план? План будет полностью отключён.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>У вас уже есть ожидающий запрос для этого плана. Новый запрос отменит существующий.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Ожидание пользователя</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>Пора отдохнуть!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>Вы сможете вернуться к работе через %1.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>Пропуск доступен через %1</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(Коснитесь мыши, чтобы продолжить)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>Подтвердите действие</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>Информация о плане</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Название плана</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>Введите название плана</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>План с таким названием уже существует</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>Нельзя изменить название плана, пока план включён и у вас есть партнёры по ответственности.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Смена состояния</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>Использование цели по времени</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>Использование лимита времени</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>Скоро начало</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>Скоро конец</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>Через интервалы</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Показывать таймер</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>Тайм-аут простоя</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>Синхронизировать с устройствами:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>Накажи меня! (Сайты)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>После повторных блокировок вы будете наказаны отключением интернета (используется ваш способ блокировки приложений). Осторожно! Возможна потеря несохранённой работы!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>Накажи меня! (Приложения)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>После повторных блокировок вы будете наказаны блокировкой всех приложений (используется ваш способ блокировки приложений). Осторожно! Возможна потеря несохранённой работы!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>Число блокировок</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>Окно повторного нарушения (чч:мм)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>Длительность наказания (чч:мм)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>Оповещение об экранном времени</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>Сегодня вы провели за экраном %1 ч %2 мин.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>Помодоро закончится через 30 с</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>Сеанс закончится через %1.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>Сеанс закончится через 30 с.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>Перерыв начнётся через 1 минуту.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>Перерыв начнётся через 5 минут.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>Осталось 5 мин использования</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>Осталась 1 мин использования</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>Осталось 30 с использования</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>Осталось 10 с использования</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>До цели 5 мин</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>Цель начата!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>Цель достигнута!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>Запуск начат
Разрешено: %1</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>Запуск завершён
Перерыв: %1</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>Перерыв окончен</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>Лимит времени сброшен до %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>Цель по времени сброшена до %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>Сбросить лимиты пауз/запусков</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>Начало через 30 с</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>Начало через 5 минут</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>Пауза закончится через %1 с.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>Браузер заблокирован, так как не удалось получить URL. Остановите планы и установите наше дополнение!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>Команды буфера обмена защищены</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>Действие защищено: %1!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>%1 блокируется, пока включён любой план!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>Изменение даты и времени запрещено, пока работает любой план!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>%1 блокируется, пока работает любой план!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>Нельзя редактировать план, пока редактируется другой план.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>Невозможно изменить план</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>Браузер заблокирован, так как блокировка сайта не удалась.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>Процесс завершён</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>Осталось наказания: %1</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>Наказание активно</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>Попытка блокировки %1 из %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>Буфер обмена очищен</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>Достигнуто максимальное количество планов!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>Принудительный</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>План с названием «%1» уже существует. Переименуйте план перед закрытием.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>План с названием «%1» уже существует. Переименуйте план перед сохранением.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>Эти изменения вступят в силу только после одобрения партнёром по ответственности.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>Вы решили заблокировать все приложения, но в белом списке нет ни одного приложения. Вы действительно хотите заблокировать все приложения?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>Нельзя изменить состояние плана во время его редактирования!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>Нельзя запустить план без выбранного расписания!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>Нельзя запустить план без выбранного типа!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>План находится в подготовительной фазе принудительного режима и не может быть остановлен. План начнётся через %1.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>активен</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>в ожидании</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>простой</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>на перерыве</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>План имеет принудительную защиту, пока он %1, и не может быть остановлен.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>Нельзя запустить принудительный план без окончания!</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>Отложить снова</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>Снова пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Сбросить время</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>Сбросить запуски</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>Сбросить перерывы</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>Продлить время</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>Перерыв сейчас</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>Пропустить время</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>Пропустить задержку</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>Добавить сайт в: %1</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>Добавить приложение в: %1</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>Добавить сайт в белый список</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>Добавить приложение в белый список</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Скрыть таймер</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Показывать таймер</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Запросить код остановки</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>Отправить в библиотеку</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>Нельзя редактировать план с большим списком объектов, пока планы включены.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>Нельзя переименовать включённый план, пока у вас есть партнёры по ответственности. Сначала остановите план.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>Вы действительно хотите удалить этот план?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>Перед отправкой добавьте описание плана.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>Ваш план будет отправлен в библиотеку Zelmora. После одобрения он станет доступен сообществу Zelmora. Вы уверены?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>План успешно отправлен в библиотеку. Спасибо за вклад!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>Не удалось отправить план в библиотеку.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Блокировать компьютер</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>Принудительный</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>Действия с планом</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>Изменить план</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>Назовите план</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>План с таким названием уже существует</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>Планы</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Название</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>Задать длительность пропуска</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>Длительность пропуска:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>Использование %1, перерыв %2</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>Время вышло</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>Цель достигнута</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Сохраняйте фокус</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Правило не задано</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Все запуски (%1) использованы</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>Использование %1</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>Перерыв %1</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>Осталось перерыва: %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 до сброса по простою</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>Перерыв %1 через %2</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(Каждые %1)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>Перерыв %1 каждые %2</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(использовано %1)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>Осталось переноса: %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>Осталось паузы: %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 до отложенной остановки</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Ожидание пользователя</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Расписание не выбрано</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(План не включён)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 до начала: %2</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>%1 до конца перерыва</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 до конца: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>перерыв</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>Задержка начала %1</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>Короткий перерыв %1</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>Длинный перерыв %1</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>Активен весь день</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>До %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>%1 до конца интервала</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>Осталось в сеансе: %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Расписание не задано</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>Истёк %1</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>План заканчивается %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Сегодня сеансов нет</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 до следующего сеанса</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>День %1 из %2</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>Пароль не задан</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>Пароль при активности задан</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>Задержка при активности: %1</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>Пароль в ожидании задан</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>Задержка в ожидании: %1</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>Принудительный режим включён</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>Перенос %1 включён</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>Пауза %1 включена</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>Перенос перерыва включён</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>Паузы включены</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Планы</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>Назначенные планы</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>Управление планами</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Добавить план</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ Вы подписаны на новости</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ Подписаться на новости</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ Вы отписались.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ Настройки обновлены!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ Вы подписаны! Спасибо, что следите за новостями.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>Будьте в курсе — новости продукта, советы и статьи блога</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Подписаться</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>Выберите, что вы хотите получать:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>Новости продукта (новые функции и выпуски)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>Статьи блога и советы</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Бета-тестирование (ранний доступ к новым функциям)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>У вас пока нет планов.

Нажмите «Быстрая настройка», чтобы начать меньше чем за минуту,
или «Добавить план», чтобы создать план с нуля.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>Удалить планы</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>Снимите отметку с планов, которые хотите оставить:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>запуски без ограничений</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n запуск</numerusform>
            <numerusform>%n запуска</numerusform>
            <numerusform>%n запусков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>Использование %1, затем</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>Запуски: %1 (без ограничений)</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>Запуски: %1/%n</numerusform>
            <numerusform>Запуски: %1/%n</numerusform>
            <numerusform>Запуски: %1/%n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>Задана цель %1</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>Задан лимит %1</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>Перерыв %1 до
Помодоро %2 из %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>Фокус %1 до перерыва %2
Помодоро %3 из %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 до конца
Помодоро %2 из %3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%n помодоро по %1</numerusform>
            <numerusform>%n помодоро по %1</numerusform>
            <numerusform>%n помодоро по %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>%n помодоро в подходе</numerusform>
            <numerusform>%n помодоро в подходе</numerusform>
            <numerusform>%n помодоро в подходе</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Сегодня в %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>%1 до начала</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Завтра в %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>Активная защита: %n случайный символ</numerusform>
            <numerusform>Активная защита: %n случайных символа</numerusform>
            <numerusform>Активная защита: %n случайных символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>Защита в ожидании: %n случайный символ</numerusform>
            <numerusform>Защита в ожидании: %n случайных символа</numerusform>
            <numerusform>Защита в ожидании: %n случайных символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>Использовано переносов: %1 из %n</numerusform>
            <numerusform>Использовано переносов: %1 из %n</numerusform>
            <numerusform>Использовано переносов: %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>Использовано пауз: %1 из %n</numerusform>
            <numerusform>Использовано пауз: %1 из %n</numerusform>
            <numerusform>Использовано пауз: %1 из %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>Вы НЕ сможете остановить план, пока он активен. Убедитесь, что понимаете, что делаете</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>Вы НЕ сможете остановить план, пока он в ожидании. Задайте дату окончания на предыдущей странице.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>Вы НЕ сможете пропустить экран перерыва. Убедитесь, что понимаете, что делаете</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>Защита при активности</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>Проверка для остановки активного плана</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>Задержка остановки при активности (чч:мм)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>Включать защиту активного плана заранее (чч:мм)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>Использует защиту активного плана в период перед запланированным началом, пока план в ожидании</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>Защита в ожидании</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>Проверка для остановки плана в ожидании</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>Задержка остановки в ожидании (чч:мм)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>Время ожидания перед фактической остановкой плана</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>Запрещено</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Пропуск перерыва</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>Проверка для пропуска экрана перерыва</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>Лимит пропусков (в день)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>Максимальное число пропусков перерыва в день</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>Перенос перерыва</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>Проверка для переноса экрана перерыва</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>Проверка для паузы плана</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>Лимит переносов перерыва (в день)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>Лимит пауз (в день)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>Максимальное число переносов перерыва в день</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>Максимальное число пауз в день</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>Длительность переноса перерыва (чч:мм)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>Длительность паузы (чч:мм)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>Максимальная длительность каждого переноса перерыва</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>Максимальная длительность каждой паузы</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>Добавление в белый список</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>Проверка для добавления сайтов или приложений, пока план включён</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>Защита от изменений</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>Проверка для изменения плана в любом состоянии или удаления остановленного плана</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>Принудительный</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>Без защиты</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>Случайные символы</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>Пароль задан</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>Случайные символы</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>Свой пароль</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Без ошибок</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>Если ошибётесь при вводе, придётся начать заново!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>Сеанс фокуса</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Чёрный список</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>Список лимитов</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>Список целей</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Лимит времени</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>Лимит запусков</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>Перерыв от экрана</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(содержит %1)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(начинается с %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(заканчивается на %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>шаблон/регулярное выражение</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 соответствует %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1 сек</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1 д</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 мин </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 мин </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 ч </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 ч </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 дн. </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 дн. </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n неделя </numerusform>
            <numerusform>%n недели </numerusform>
            <numerusform>%n недель </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Скопировано в буфер обмена!</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (копия)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (копия %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>Приступайте к работе!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>План запущен</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>План завершён. Отличная работа!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>План остановлен</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>Срок плана истёк</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Время для перерыва</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>План в ожидании</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Ожидание пользователя</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>Ожидание активности</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>План приостановлен</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>Время перерыва</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>План обновлён</translation>
    </message>
</context>
<context>
    <name>QuickDurationEditor</name>
    <message>
        <source>+%1m</source>
        <translation>+%1 мин</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>Задержка перед началом</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Сеанс фокуса</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Перерыв от экрана после: %1</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Показывать снова при остановке</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Длительность сеанса фокуса</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Длительность сеанса</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>Нельзя задать период короче предыдущего: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>Вам не разрешено завершать %1.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>Невозможно завершить %1, пока он загружается.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>Невозможно завершить %1, пока не отключены все планы.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>Тип плана (перерывы от экрана)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>Длительность перерыва (чч:мм)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>Сколько должен длиться перерыв?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>Перерыв каждые (чч:мм)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>Перерывы будут наступать после этого времени использования компьютера/отвлекающих ресурсов.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>Минимальный перерыв (чч:мм)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>Пропуск будет недоступен, пока не пройдёт это время. Укажите 0, чтобы не задавать минимум.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>Тип плана (фокус)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>Этот план просто блокирует выбранные приложения/сайты, пока он активен.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>Тип плана (тренировка привычек)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>Ограничьте число запусков (использований) выбранных приложений/сайтов.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>Максимум запусков в день</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>Сколько раз в день можно использовать (запускать) сайты/приложения.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>Максимальное время одного запуска (чч:мм)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>Сколько времени можно использовать сайты/приложения за один раз.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>Тайм-аут бездействия запуска (чч:мм)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>Запуск автоматически завершится по истечении этого времени, если вы не пользовались сайтами/приложениями.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>Минимальный перерыв после запуска (чч:мм)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>Сколько нужно подождать, прежде чем снова пользоваться сайтами/приложениями.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Выберите тип плана</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Лимит времени</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>Тренировка привычек</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Перерывы от экрана</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>Блокирует весь доступ к компьютеру. Идеально для обязательного отдыха, например после работы или перед сном.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>Полностью блокирует выбранные сайты или приложения для чистой, непрерывной концентрации.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>Задайте «бюджет времени» на использование компьютера, например 4 часа в день.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>Задайте «бюджет времени» для отвлекающих сайтов или приложений, например 15 минут в час.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>Вырабатывайте осознанные привычки, ограничивая, сколько раз в день можно запускать определённые сайты или приложения.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>Избегайте выгорания и усталости глаз благодаря обязательным регулярным перерывам от компьютера.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>Ограничить компьютер</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>Блокировать компьютер</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>Ограничить весь компьютер, а не только отдельные приложения/сайты.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>Блокировать весь компьютер, а не только отдельные приложения/сайты.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>Тип плана (цель по времени)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>Тип плана (лимит времени)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>Режим времени (многодневный план)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>План будет следовать расписанию ниже. День 1 — день запуска плана.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Дни:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Назад к дням</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Задать расписание</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>Быстрый выбор</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Инвертировать выбор</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>Нечётные дни</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>Чётные дни</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>Выбрать непустые</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>Своя последовательность</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>Активная последовательность:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>Последовательность пропуска:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>Быстрый таймер</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>Запустите сеанс фокуса на заданное время. Идеально для рабочих спринтов: доступны задержка начала, автоматический перерыв от экрана и запуск по расписанию.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>Недельное расписание</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>Поставьте фокус на автопилот. Создайте повторяющееся недельное расписание, чтобы выработать привычки и автоматизировать продуктивное время.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Помодоро</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>Работайте структурированными спринтами с запланированными перерывами. Эта популярная техника помогает сохранять энергию и избегать выгорания.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>Многодневный план</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>Создайте многодневную программу с отдельным расписанием на каждый день. Идеально для проектов, челленджей или цифрового детокса.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>Режим времени</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>Режим времени (помодоро)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>Сосредоточьтесь на работе на определённое время, затем сделайте перерыв и повторите.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>Число помодоро</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>Общее число помодоро.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>Длительность помодоро</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>Длительность каждого помодоро. (чч:мм)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>Длительность короткого перерыва</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>Длительность каждого короткого перерыва. (чч:мм)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>Помодоро в подходе</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>После подхода вы получите длинный перерыв. Значение должно быть меньше числа помодоро, иначе оно не подействует.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>Длительность длинного перерыва</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>Длительность перерыва после каждого подхода (чч:мм)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>Ждать пользователя</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>Чёрный экран во время перерывов</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Отсчёт, когда компьютер в спящем режиме/выключен</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>Режим времени (недельное расписание)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>Режим времени (недельное расписание) — %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>Поставьте план на автопилот с помощью заранее заданного расписания.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>Выберите один или несколько дней, чтобы задать для них расписание.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>Дни с уже заданным расписанием выделены синим.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>Рабочие часы</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Будни</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Выходные</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>Автоматически включать план ежедневно</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>Назад к дням</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>Задать расписание</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>Дата окончания: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>Задать дату окончания</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>Все существующие временные интервалы будут удалены. Продолжить?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>Режим времени (быстрый таймер)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>После запуска план будет работать заданное время.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>Задержка перед: %1</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Сеанс фокуса</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>Перерыв от экрана после: %1</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>Показывать окно запуска плана</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>Показывать снова при остановке</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>Отсчёт, когда компьютер в спящем режиме/выключен</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>Длительность сеанса фокуса</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>Длительность сеанса</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>Всегда (24/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>Планы активны весь день, каждый день</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>Будни 9:00–17:00</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>Активны в обычные рабочие часы, с понедельника по пятницу</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>Свои часы</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>Задайте своё расписание</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>По запросу</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>Запускайте и останавливайте планы вручную, когда захотите</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>Выберите, когда планы должны быть активны.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>Все планы будут созданы отключёнными. Включите их на вкладке «Планы», когда будете готовы.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>Запуск по расписанию</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>С</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>Ч</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation>С</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>Ответственность</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>Для этого изменения может потребоваться перезапуск Zelmora.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>Мягкие напоминания</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>Лимит времени 1 час в день. Без защиты паролем. Легко приостановить или остановить.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>Строго, но гибко</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>Лимит времени 30 минут в день. Защита случайным паролем. Ограниченное число пауз.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>Полная блокировка</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>Полная блокировка с надёжной защитой паролем. Без пауз и лазеек.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>Выберите, насколько строго планы должны применять блокировку.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>Эти настройки всегда можно изменить позже для каждого плана отдельно.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> г.</translation>
    </message>
    <message>
        <source> months</source>
        <translation> мес.</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> нед.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>m</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
</context>
<context>
    <name>StatisticsChartPanel</name>
    <message>
        <source>On-Screen Time</source>
        <translation>Время на экране</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Запуски</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Активное время</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>Первая активность: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>Последняя активность: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>Активно: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>На экране: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>Запуски: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>Итоги по дням</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Cannot clear item while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Нельзя удалить элемент, пока включена «Защита статистики»! (Настройки -&gt; Система)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Прошлый месяц</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>Активное время</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>Время на экране</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>Запуски</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>Нельзя очистить историю, пока включена «Защита статистики»! (Настройки -&gt; Система)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>Подтвердите действие</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>Очистить всю историю?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>Скрыть браузеры</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>Укажите причину запроса на остановку.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введите действительный адрес эл. почты.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>Запросы на остановку через поддержку для вас отключены!</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>Запросить код остановки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>Отправка запроса...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>Попробуйте войти, чтобы получить доступ к партнёрам по ответственности.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>У вас уже есть ожидающий запрос. Дождитесь ответа службы поддержки.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Запрос отправлен в службу поддержки Zelmora. После одобрения планы остановятся автоматически, или введите код ниже.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>Вход в систему может помочь решить эту проблему.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>Одобрено с задержкой — планы остановятся в %1</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>Выберите планы, для которых нужен код остановки:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>Ваш партнёр или Zelmora могут потребовать причину для одобрения запроса</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>Запросить одобрение партнёра</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Запрос в Zelmora</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora не оказывает круглосуточную поддержку. Рекомендуем добавить партнёра по ответственности, чтобы получать ответ быстрее.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>Ваша эл. почта (для ответа):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>Отправить запрос</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>Код остановки:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>Устаревший код остановки (офлайн)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>Добавить партнёра по ответственности</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>Запрос одобрен</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>Код принят. Ваш запрос одобрен.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>Запрос отклонён</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>Для одного или нескольких выбранных планов уже есть ожидающий запрос. Новый запрос отменит существующий.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>Ожидающий запрос</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>Будет создан %n план. Включите переключатель, чтобы сразу активировать его.</numerusform>
            <numerusform>Будет создано %n плана. Включите переключатель, чтобы сразу активировать их.</numerusform>
            <numerusform>Будет создано %n планов. Включите переключатель, чтобы сразу активировать их.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Расписание:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>Всегда (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>Будни 9–17</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>По запросу</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n цель</numerusform><numerusform>%n цели</numerusform><numerusform>%n целей</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>Синхронизация с устройствами</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>Загрузка устройств...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>Новые устройства</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>Требуется хотя бы одно устройство</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>План должен быть активен хотя бы на одном устройстве.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>Удалить с этого устройства?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>Этот план будет удалён с этого устройства, когда вы нажмёте «Готово».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>Синхронизация через папку (устар.)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>Синхронизация планов и настроек между устройствами.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>Нельзя отключить синхронизацию, пока включён любой план!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Входящая</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Исходящая</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (не требуется при использовании внутренних часов)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>Защищать процесс %1</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>Перезапускает процесс %1, если он завершён такими инструментами, как Диспетчер задач или Мониторинг системы</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>Защищать конфигурацию %1</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>Этот параметр включает защиту файлов конфигурации %1</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>Агрессивный режим</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>Агрессивный режим быстрее обнаруживает сайты и приложения, но сильнее нагружает процессор и батарею. (Не рекомендуется большинству пользователей)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>Блокировать Мониторинг системы</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>Блокировать диспетчеры задач</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>Полностью блокирует Диспетчер задач, Мониторинг системы и известные похожие инструменты</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>Блокировать Терминал / iTerm</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>Блокировать командную строку</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>Блокирует командную строку/терминал, чтобы предотвратить обход</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>Отключить командную строку/скрипты</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>Отключает командную строку и скрипты во всей системе. Не включайте, если вы разработчик.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>Защищать команды терминала</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>Следит за окнами терминала и закрывает их при обнаружении защищённых ключевых слов.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>Защищать папки %1</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>Не позволяет просматривать папки установки/настроек %1 в Проводнике/Finder</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>Защита статистики</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>Защищает статистику от очистки или отключения. Сам этот параметр можно отключить, только когда все планы остановлены.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>Внутренние часы и время из интернета</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>С этим параметром %1 использует собственные внутренние часы и сверяет время через интернет. Если вы меняете часовой пояс на компьютере, остановите все планы, чтобы %1 принял изменение.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>Блокировать настройки «Дата и время»</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>Блокировать изменение даты и времени</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>Блокирует настройки даты и времени на компьютере</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>Блокировать «Параметры» W10/W11</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>Блокировать настройки «Пользователи и группы» / «Защита и безопасность»</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>Защита от приостановки процессов</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>Этот параметр защищает процессы %1 от перевода в приостановленное состояние (включайте только при необходимости)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>Блокировать сторонние деинсталляторы</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>Этот параметр не позволяет запускать некоторые сторонние программы удаления.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>Защищать историю PowerShell</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>Этот параметр защищает историю PowerShell.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>Защищать гостевую учётную запись</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>Этот параметр защищает гостевую учётную запись macOS.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>Защита от чистильщиков автозагрузки</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>Этот параметр сохраняет автозапуск %1 вместе с компьютером, даже если его отключил чистильщик автозагрузки (включайте только при необходимости)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>Проверять неактивные окна приложений</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>Позволяет %1 блокировать окна приложений, которые открыты, но сейчас неактивны. (Рекомендуется)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>Проверять фоновые процессы приложений</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>Позволяет %1 блокировать процессы приложений, работающие в фоне. Требует больше ресурсов процессора.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>Проверять дополнительные окна браузера</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>Позволяет %1 блокировать сайты, когда браузер виден, даже если он не в фокусе.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>Проверять свёрнутые окна браузера</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>Позволяет %1 блокировать сайты, когда браузер свёрнут или закрыт другим полноэкранным приложением. (Обычно не рекомендуется)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>Записывать использование приложений (локально)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Включить статистику использования приложений. Примечание: эти данные хранятся только на вашем компьютере, мы их не видим!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Записывать использование сайтов (локально)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Включить статистику использования сайтов. Примечание: эти данные хранятся только на вашем компьютере, мы их не видим!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>Учитывать фоновые приложения/браузеры в статистике</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>Учитывать открытые приложения и сайты, даже если они не в фокусе. В macOS может быть не на 100% точно из-за ограничений ОС.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>Учитывать режим инкогнито в статистике</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>Учитывать окна браузера в режиме инкогнито.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>Защита от удаления</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>При попытке удалить %1 появится сообщение, что это запрещено. Отключить можно, только если нет включённых планов.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>Защита установки/обновлений (не рекомендуется)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>Запрещает устанавливать обновления %1, пока включён любой план (НЕ рекомендуется, так как ваша версия может устареть).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>Защита от смены пользователя</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>Отключает функцию Windows «Сменить пользователя», когда включён план.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>Защита от выхода из системы</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>Не позволяет выйти из Windows, пока не закрыты другие приложения или не остановлены все планы. Также не даёт использовать Диспетчер задач до запуска %1.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>Защищать буфер обмена</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>Не допускает попадания в буфер обмена заблокированных сайтов и других запрещённых команд. Защита сайтов действует в планах «Фокус» или когда лимит времени исчерпан.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>Показывать способ блокировки приложений «Удаление» &lt;i&gt;(для опытных)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>Показывает способ блокировки приложений «Удаление». Только для опытных пользователей.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>Показывать окна таймера выборочно (например, при использовании лимита времени или во время запуска).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>Показывать окно таймера для плана с лимитом времени только во время расходования времени.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>Максимальное число планов</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>Разрешить импорт и экспорт планов</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>Позволяет импортировать и экспортировать планы в файлы .ZMP.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>ИИ-коуч фокуса и сбор анонимных данных</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>Передавать анонимизированные данные об использовании для работы ИИ-коучинга и персональных рекомендаций. Данные хранятся под анонимным токеном, который невозможно связать с вашей учётной записью.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>Автоотчёты ИИ-коуча</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>Автоматически создавать отчёты ИИ-коуча и уведомлять о готовности</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>Удалить мои данные</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>Безвозвратно удалить все ваши анонимные данные об использовании с наших серверов</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>Согласие сброшено. Окно появится снова при открытии ИИ-коуча.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>Состояние загрузки сброшено. Следующая загрузка будет включать все исторические данные.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>Ваш запрос на удаление принят. Ваши анонимные данные будут вскоре безвозвратно удалены с наших серверов.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>Данные об активности успешно загружены.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>Не удалось загрузить. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>Удалить анонимные данные</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>Все ваши анонимные данные об использовании будут безвозвратно удалены с наших серверов. Продолжить?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>Анонимные данные</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>Не удалось удалить данные: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(процесса нет в белом списке)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Имя процесса</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Путь процесса</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Имя приложения</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(приложения нет в белом списке)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>Подпись приложения</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Класс окна</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(класса нет в белом списке)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(окна нет в белом списке)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> — пути нет в белом списке</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Расположение папки</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(сайта нет в белом списке)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Точно</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Начинается с</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Заканчивается на</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Рег. выражение</translation>
    </message>
</context>
<context>
    <name>TargetListsFrame</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Добавить список</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>СОВПАДЕНИЕ</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>Дополнить+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>Удалить список?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>Вы действительно хотите удалить этот список?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>Список исключений</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>Белый список</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>СОВПАДЕНИЕ</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>Изменить списки</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Загрузить список</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>Выгрузить список</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>Сохранить как список</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>Способ блокировки </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>Выберите категории для блокировки. Они предложены на основе ваших целей.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>Соцсети</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Мессенджеры</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>Видео и стриминг</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>Контент для взрослых</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>Блокирует сайты для взрослых и NSFW по заголовку</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>Свои сайты (необязательно)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>Добавьте дополнительные URL через запятую или с новой строки</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>Выберите тему</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>Это можно изменить позже в настройках</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>Задайте цель по времени для выбранных приложений/сайтов. Прогресс сбрасывается в конце каждого интервала.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>Задайте лимит времени для выбранных приложений/сайтов. Разрешённое время сбрасывается в конце каждого интервала.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>Цель по времени</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>Разрешённое время</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>В час/минуту</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>В день</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>В неделю</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>В месяц</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Недели</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцы</translation>
    </message>
</context>
<context>
    <name>TimeSelection2</name>
    <message>
        <source>HH:MM</source>
        <translation>ЧЧ:ММ</translation>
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
        <translation>Активен весь день</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>До %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>%1 до сброса по простою</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>Перерыв %1 через %2</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>Сохраняйте фокус</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>Правило не задано</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>Осталось переноса: %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>Осталось паузы: %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>%1 до отложенной остановки</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%1 до начала: %2</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%1 до конца: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>перерыв</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>Задержка начала %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>Осталось в сеансе: %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>Расписание не задано</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>%1 до следующего сеанса</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>Больше сеансов нет</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>Сегодня сеансов нет</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Ожидание пользователя</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>Расписание не выбрано</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>Все запуски (%1) использованы</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>Осталось перерыва: %1</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>Использование %1</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>%1 до перерыва</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>Перерыв %1 до
помодоро %2 из %3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>Фокус %1 до перерыва %2
Помодоро %3 из %4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>%1 до конца
Помодоро %2 из %3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Сегодня в %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Завтра в %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>План заканчивается %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>День %1 из %2</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>Ввести ещё</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>Уже добавлено!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>Доступно обновление!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>Версия %1 готова к установке.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Пропустить эту версию</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>Фокус на работе</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>Блокировать отвлечения в рабочее время</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>Ограничить соцсети</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>Ограничить время в соцсетях</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>Блокировать контент для взрослых</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>Блокировать сайты для взрослых и NSFW</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>Перерывы от экрана</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>Регулярно отдыхать от экрана</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>Цифровой детокс</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>Блокировать все отвлечения для глубокой концентрации</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>Ограничить игры</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>Ограничить время на игровых платформах</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>Дополнительное окно браузера заблокировано.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>Установить дополнение</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>Дополнение не найдено. Браузер будет заблокирован через %1 с.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>Браузер заблокирован, так как дополнение не найдено. Установите наше дополнение!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>заблокировано во время запуска!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>заблокировано, пока включён любой план!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>Недавние сайты</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>Добавить вручную</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>Введите сайты (по одному в строке)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1: некоторые сайты</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1: все сайты</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>Добавить сайт</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>Закрыть вкладку</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>Открыть новую вкладку</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>На главную</translation>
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
        <translation>Введите URL сайта</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Введите заголовок сайта</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>Ваш отчёт ИИ-коуча готов. Нажмите, чтобы открыть.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>Отчёт ИИ-коуча</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>История активности была повреждена. Она сохранена как %1, и начата новая пустая история.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>История активности повреждена</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>Не удалось сохранить планы: невозможно записать %1. Диск заполнен? Изменения сохраняются, пока Zelmora работает, и будут записаны, как только файл снова станет доступен для записи.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>Установите обновление вручную!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Планы</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>Синхронизация устройств %1</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>Для этой функции нужна общая папка, доступная со всех компьютеров.
Рекомендуем создать в Dropbox / OneDrive / Google Drive новую папку, например с именем «ZelmoraSync». Также можно использовать общую сетевую папку.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>Выбрать папку синхронизации</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>Нельзя включить синхронизацию с этим расположением, пока включён любой план!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>Синхронизация невозможна</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>Данные синхронизации будут импортированы.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>Существующие данные перезапишут ваши текущие планы и настройки, и это действие нельзя отменить. Вы уверены?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>Настройки успешно экспортированы в папку синхронизации</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>Не удалось экспортировать настройки в:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>Экспортировать план как</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>План Zelmora (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>Импортировать план из</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Импорт плана</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>В %1 нет плана: файл пуст.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>Не удалось импортировать план из %1: файл повреждён или не является файлом плана Zelmora.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>Не удалось прочитать планы из %2 (%1): эта часть файла повреждена. Остальные планы импортированы.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>План «%1» не найден</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>План с названием «%1» уже существует</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>«%1» защищён: пройдите проверку защиты, чтобы применить это изменение</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>Нет допустимых изменений для применения</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>Неподдерживаемый тип действия: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>Браузеры не могут связаться с Zelmora: модуль связи с браузерами не может принимать подключения (%1). До перезапуска Zelmora сайты распознаются только по заголовкам окон.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>Связь с браузерами недоступна</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>Командная строка не может связаться с Zelmora: её сокет не может принимать подключения (%1). Команды --list, --start, --stop и другие не будут работать до перезапуска Zelmora.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>Командная строка недоступна</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>Нельзя включить этот параметр, пока включён любой план!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>Нельзя отключить этот параметр, пока включён любой план!</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>все</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 не может быть пустым.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>Поле пароля не может быть пустым.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>Не удаётся войти.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>Не удаётся войти: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Добро пожаловать в</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>Войдите ниже</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>Запомнить данные для входа</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>Нет учётной записи? %1Зарегистрируйтесь бесплатно%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1Сбросить пароль%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>После входа ваши данные хранятся в безопасности. Подробнее см. в нашей %1политике конфиденциальности%2</translation>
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
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>Повторите:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>Нельзя задать пустой пароль</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>Фильтр...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>Имя приложения</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>Имя процесса</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>Путь процесса</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>Заголовок окна</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>Класс окна</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>Подпись программы</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>Расположение папки</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Точно</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>Начинается с</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>Заканчивается на</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Рег. выражение</translation>
    </message>
</context>
<context>
    <name>ZelmoraTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  —  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 продолжает работать</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>На этом рабочем столе нет системного трея, поэтому закрытие окна только сворачивает его: %1 и ваши планы продолжают работать. Вернуть окно можно через панель задач, список окон или повторный запуск %1.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Скрыть Zelmora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>Вы успешно вошли. Окно приложения будет скрыто.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>