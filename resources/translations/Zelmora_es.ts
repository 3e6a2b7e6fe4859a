<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
</TS>
