<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
