<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - 保持专注，高效工作</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>按名称或 UUID 启动计划</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>按名称或 UUID 停止计划</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>按名称或 UUID 启动计划，如已激活则延长时间</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>时间（分钟）（用于 --start 或 --restart）</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>列出所有计划及其状态</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>受保护计划的密码</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>内部：由更新程序启动</translation>
    </message>
</context>
</TS>
