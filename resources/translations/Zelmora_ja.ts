<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - 集中して生産的に</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>名前または UUID でプランを開始</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>名前または UUID でプランを停止</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>名前または UUID でプランを開始、または実行中なら時間を延長</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>時間（分）（--start または --restart 用）</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>すべてのプランと状態を一覧表示</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>保護されたプランのパスワード</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>内部用：アップデーターから起動</translation>
    </message>
</context>
</TS>
