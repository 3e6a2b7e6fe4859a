<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Démarrer un plan, ou prolonger sa durée s&apos;il est déjà actif, par nom ou UUID</translation>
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
</context>
</TS>
