<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Main</name>
    <message>
        <source>Zelmora - Stay focused and productive</source>
        <translation>Zelmora - 집중하고 생산적으로</translation>
    </message>
    <message>
        <source>Start a plan by name or UUID</source>
        <translation>이름 또는 UUID로 계획 시작</translation>
    </message>
    <message>
        <source>Stop a plan by name or UUID</source>
        <translation>이름 또는 UUID로 계획 중지</translation>
    </message>
    <message>
        <source>Start a plan, or extend time if already active, by name or UUID</source>
        <translation>이름 또는 UUID로 계획을 시작하거나, 이미 활성 상태이면 시간 연장</translation>
    </message>
    <message>
        <source>Time in minutes (for --start or --restart)</source>
        <translation>시간(분) (--start 또는 --restart용)</translation>
    </message>
    <message>
        <source>List all plans with their status</source>
        <translation>모든 계획과 상태 나열</translation>
    </message>
    <message>
        <source>Password for protected plans</source>
        <translation>보호된 계획의 비밀번호</translation>
    </message>
    <message>
        <source>Internal: launched by updater</source>
        <translation>내부용: 업데이터가 실행함</translation>
    </message>
</context>
</TS>
