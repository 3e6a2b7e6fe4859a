<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
