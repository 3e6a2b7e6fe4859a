<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
</context>
</TS>
