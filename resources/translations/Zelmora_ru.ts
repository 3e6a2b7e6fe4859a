<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</context>
</TS>
