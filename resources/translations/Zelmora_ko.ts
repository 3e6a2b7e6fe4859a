<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>제안된 변경 사항</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (적용됨)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>변경 사항을 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>의견을 공유해 주세요 (선택 사항)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>피드백은 익명으로 처리됩니다</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>팁: 위의 컨텍스트를 업데이트하면 코치가 목표를 더 잘 이해할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AICoachReport</name>
    <message>
        <source>AI Coach v%1</source>
        <translation>AI 코치 v%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>최근 7일</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>AI 집중 코치</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>적용됨: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>데이터 업로드 중...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>분석 중...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>다시 생성</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>보고서 생성</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ 컨텍스트 편집</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ 컨텍스트 추가</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ 컨텍스트 편집</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ 컨텍스트 추가</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>예: 재택근무를 합니다, 소셜 미디어 사용을 줄이는 것이 목표입니다, 모니터 두 대를 사용합니다... 개인 기기를 따로 추적하려면 다음을 추가하세요: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1고급</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>플랜 포함 (권장)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>AI 코치가 효과를 평가할 수 있도록 Zelmora 플랜을 보고서에 포함합니다. 가장 실용적인 분석을 위해 권장합니다.</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>앱, 웹사이트 및 기기 이름 숨기기</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>사용하면 사용 횟수만 공유되며, 구체적인 앱, 웹사이트 및 기기 이름은 보고서에 포함되지 않습니다. 개인정보 보호는 강화되지만 보고서의 세부 정보는 줄어듭니다. 권장하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>오늘 사용한 보고서 %1 / %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>확실합니까?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>컨텍스트: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>활동 데이터를 업로드하는 중입니다... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>위에서 기간을 선택하고 [보고서 생성]을 클릭하면 맞춤형 집중 코칭 분석을 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>팁: '컨텍스트 추가'를 사용해 목표나 작업 환경을 코치에게 알려 주면 더 적절한 조언을 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>피드백을 보내 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>최근 90일</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>최근 30일</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>최근 14일</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>코치가 목표를 이해하도록 도와주세요</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>컨텍스트 설정</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>코치가 달성하려는 목표를 알면 보고서가 더 유용해집니다. 지금 컨텍스트를 설정하시겠습니까?

예: 목표, 작업 환경, 차단하거나 제한하려는 항목.</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>마스터 비밀번호</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>책임 파트너 관리가 잠겨 있습니다.</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>1시간 이내 활성화</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>%n시간 후 활성화</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - 즉시 활성화하려면 모든 플랜을 중지하세요</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>확인됨</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>책임 파트너</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>플랜을 중지하거나 수정하려고 할 때 잠금 해제 코드를 받을 수 있는 신뢰할 수 있는 파트너를 추가합니다. 파트너가 확인하면 파트너 본인만 자신을 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>참고: 플랜이 실행 중일 때 추가한 파트너는 24시간 후에 활성화됩니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>책임 파트너 관리가 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>책임 파트너 추가</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>파트너 이메일</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>이름 (선택 사항)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>책임 파트너 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>책임 파트너 잠금</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>잠금을 해제하려면 모든 플랜을 중지하세요</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>현재 플랜이 실행 중이므로 이 파트너는 확인 후 24시간이 지나야 활성화됩니다.</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>이 파트너는 확인 즉시 활성화됩니다.</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>파트너를 제거했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>모든 플랜을 중지할 때까지 책임 파트너를 추가하거나 제거할 수 없습니다.

계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>%1(으)로 초대를 보냈습니다. 상대방에게 이메일을 확인하고 확인 링크를 클릭하도록 요청하세요.</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>파트너를 추가하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>유형 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>한도 도달</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>안전을 위해 한 번에 최대 %1개 항목만 추가하세요.</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>AI 집중 코치 사용</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>예, 사용합니다</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>실제 활동 데이터를 기반으로 디지털 습관에 대한 맞춤형 AI 보고서를 받아 보세요.</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>AI 코치가 하는 일:
• 매일 화면 사용 시간이 어디에 쓰이는지 정확히 보여 줍니다
• 놓치기 쉬운 패턴을 찾아냅니다 - 늦은 밤 사용, 과로, 잦은 작업 전환
• 휴식 습관을 분석하고 장시간 연속 사용을 알려 줍니다
• Zelmora 플랜을 평가합니다 - 제한이 효과가 있는지, 우회되고 있는지?
• 잃어버린 시간을 되찾을 수 있는 구체적인 플랜을 추천합니다</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>AI 코치를 사용하려면 먼저 로그인하세요.</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>이 기능을 사용하려면 익명 사용 데이터를 수집해야 합니다. 데이터는 무작위 토큰으로 저장되며 사용자를 추적할 수 없습니다. 설정에서 언제든지 이 기능을 끄거나 데이터를 삭제할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>로그인하지 않음</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>익명화 프록시에서 빈 토큰을 받았습니다</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>업로드에 실패했으며 캐시된 토큰이 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>요청에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>익명 토큰을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>잘못된 작업 인덱스</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>이미 적용됨</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>작업에 플랜 이름이 없습니다</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>코칭 보고서를 받으려면 익명 데이터 공유에 동의해야 합니다. 코치 설정에서 공유를 켜고 보고서를 요청하세요.</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>일일 한도에 도달했습니다(하루 보고서 %1개). 내일 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>활동 데이터를 분석하는 중입니다... 몇 분 정도 걸릴 수 있지만 기다릴 만한 가치가 있습니다!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>서버에서 예기치 않은 응답을 받았습니다</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>보고서 생성 시간이 초과되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>보고서를 작성하는 중입니다...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>거의 다 됐습니다... 마무리 중입니다!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>서버와의 연결이 끊어졌습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>보고서를 생성하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>이 보고서에는 피드백을 보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>"%1"은(는) 허용 목록에 넣기에는 범위가 너무 넓습니다. 거의 모든 것이 허용됩니다.</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>"%1"은(는) 이미 이 목록에 있습니다.</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>대상이 추가되지 않음</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>차단 목록에 빠르게 추가</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>허용 목록에 빠르게 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>대상 값 입력</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>실행 파일 추가</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>프로세스 이름 추가</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>프로세스 이름 입력</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>창 제목 추가</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>창 제목 입력</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>애플리케이션 이름 추가</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>애플리케이션 이름 입력</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>실행 중인 프로세스</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>설치된 앱</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>열린 창</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>직접 추가</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>애플리케이션 이름</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>프로세스 이름</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>프로세스 경로</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>창 제목</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>창 클래스</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>여기에 앱을 입력하세요 (한 줄에 하나씩). 힌트: </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> 도우미를 사용하면 무엇을 입력해야 하는지 알 수 있습니다 (도움말 참조)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1: 일부 앱</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1: 모든 앱</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>강제 종료</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>실행 파일</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>프로세스 이름</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>프로세스 이름 입력</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>창 제목</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>창 제목 입력</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>애플리케이션 이름</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>애플리케이션 이름 입력</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>파일 선택</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>파트너 1명에게 요청을 보냈습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>파트너 %n명에게 요청을 보냈습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>파트너 1명이 아직 24시간 활성화 대기 기간 중입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>파트너 %n명이 아직 24시간 활성화 대기 기간 중입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>파트너는 이메일로 승인하거나 아래 코드를 알려 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>지연 승인됨 - 변경 사항은 %1에 적용됩니다</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>요청 거부됨</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>코드가 올바르지 않거나 이 요청은 이미 처리되었습니다.</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 님이 요청을 승인했습니다.</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>요청이 승인되었습니다.</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 님이 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>요청이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>사유: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>요청이 거부되었습니다: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>파트너 승인 요청</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>다음 %1자를 정확히 입력하세요:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>다음 %1자를 입력하세요:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>비밀번호 입력:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>요청 중...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>비밀번호 요청</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>승인을 기다리거나 파트너가 알려 준 코드를 입력하세요:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>요청 보냄</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>여기에 입력</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>설정에서 책임 파트너 추가</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>비밀번호를 너무 많이 틀렸습니다. %1초 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>요청을 보내지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>파트너 승인 필요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>승인을 기다리거나 파트너가 알려 준 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>요청 중...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>파트너 승인 요청</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>또는 파트너에게 받은 코드를 입력하세요:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>여기에 코드 입력</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>요청을 보내지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>더 빠른 응답을 받으려면 설정에서 책임 파트너를 추가하세요.</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>중지 요청이 승인되었습니다. 선택한 플랜이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>요청 승인됨</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>코드가 확인되었습니다. 선택한 플랜이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>요청이 거부되었습니다.

사유: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>요청이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>요청 거부됨</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>휴식 제거</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>휴식 추가</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>휴식 %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>마우스가 올라간 브라우저를 강제로 활성화</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>마우스를 브라우저 창 위로 움직이면 해당 창이 맨 앞으로 옵니다. URL 감지가 향상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>매우 인기 있는 웹사이트는 항상 제목으로 감지</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>매우 인기 있는 사이트는 항상 제목으로 감지합니다. (권장)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>URL을 가져오지 못하면 인기 웹사이트를 제목으로 감지</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>브라우저가 URL을 반환하지 않는 경우 인기 사이트를 제목으로 감지합니다.</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>최근 웹사이트 제목/URL 캐시</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>최근 방문한 웹사이트의 제목/URL을 캐시합니다. URL 감지가 향상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>모든 웹사이트 차단 시 빈 URL 포함</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>모든 웹사이트를 차단하는 중에 URL을 가져오지 못하면 해당 사이트도 차단합니다.</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>웹사이트 차단 실패 시 브라우저 차단 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>브라우저가 명령에 따라 웹사이트를 닫지 않으면 브라우저를 차단합니다. 주의해서 사용하세요! 작업 내용이 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>URL을 가져오지 못하면 브라우저 탭 새로 고침 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>브라우저가 URL을 반환하지 않으면 탭을 새로 고칩니다. 브라우저 차단보다 안전하지만 주의해서 사용하세요! 작업 내용이 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>URL을 가져오지 못하면 브라우저 차단 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>브라우저가 URL을 반환하지 않으면 브라우저를 차단합니다. 주의해서 사용하세요! 작업 내용이 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>애드온이 설치되지 않으면 브라우저 차단 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>애드온이 설치되지 않았거나 사용 중이 아니면 브라우저를 차단합니다. 주의해서 사용하세요! 작업 내용이 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>손쉬운 사용 권한이 없으면 브라우저 차단 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>손쉬운 사용 권한이 취소되면 모든 브라우저를 차단합니다. 시스템 설정에서 권한을 다시 허용할 때까지 브라우저가 차단됩니다.</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>이름이 변경되면 브라우저 차단 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>이름이 변경된 브라우저 창을 차단합니다. 주의해서 사용하세요! 작업 내용이 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>추가 브라우저 창 차단 &lt;i&gt;(주의!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>한 번에 하나의 브라우저 창만 사용할 수 있습니다. 같은 브라우저 프로세스의 추가 창은 닫힙니다. 주의해서 사용하세요! 작업 내용이 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>브라우저 애드온</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>클릭하여 설치: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Chrome 브라우저 애드온을 설치합니다.</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Firefox 브라우저 애드온을 설치합니다.</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>애드온이 없으면 활동에서 브라우저 사용 시간을 창 제목에 표시된 사이트 또는 브라우저 자체의 시간으로 기록합니다. 애드온이 있으면 각 페이지가 자체 주소로 기록됩니다.</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>이 플랜은 인터넷 전체를 차단합니다!</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>이 플랜은 시작하면 모든 소셜 미디어 사이트를 1시간 동안 차단합니다.</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>이 플랜은 뉴스 이용을 시간당 5분까지 허용합니다.</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>이 플랜은 이메일을 너무 자주 확인하는 습관을 고치도록 도와줍니다.</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>이 플랜으로 뽀모도로 기법을 사용해 짧은 시간씩 업무에 집중하세요!</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>이 플랜은 모든 성인 사이트를 연중무휴 24시간 차단합니다.</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>이 플랜은 모든 Steam 게임을 차단합니다</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>이 플랜은 매일 저녁 9시부터 컴퓨터를 사용하지 못하게 합니다.</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>이 플랜은 작업 1시간마다 5분의 휴식을 줍니다.</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>플랜 유형 변경</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>타이밍 모드 변경</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1, 하지만 settings.ini에 쓸 수 없어 변경 사항을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>플랜 이름이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>플랜을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time은 빠른 타이머 플랜에서만 지원됩니다(플랜 '%1'의 유형: %2).</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart는 빠른 타이머 플랜에서만 지원됩니다(플랜 '%1'의 유형: %2). 대신 --start/--stop을 사용하세요.</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>시간은 최대 %1분이어야 합니다.</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>플랜 '%1'을(를) 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>플랜 '%1'이(가) 시작되었습니다</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>플랜 '%1'은(는) 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>플랜 '%1'은(는) 이미 중지되었습니다</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>플랜 '%1'을(를) 중지할 수 없습니다: 강제 보호가 설정되어 있어 만료될 때까지 어떤 방법으로도 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>플랜 '%1'을(를) 중지할 수 없습니다: 무작위 문자 보호가 설정되어 있어 명령줄에서 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>플랜 '%1'의 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>플랜 '%1'을(를) 중지하지 못했습니다</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>플랜 '%1'이(가) 중지되었습니다</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>시간은 현재 남은 시간(%1:%2)보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>플랜 '%1'이(가) 연장되었습니다(%2분)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>알 수 없는 명령: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>플랜 '%1'은(는) 비밀번호로 보호되어 있습니다. 사용법: %2 --stop "%1" --password "비밀번호"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>플랜 '%1'의 비밀번호를 너무 많이 틀렸습니다. %2초 후에 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>클라우드가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>클라우드 계정이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>책임 파트너를 사용하려면 본인 계정이 필요합니다. 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>작업 시간</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>휴식 시간</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>시작 전 대기 시간</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>일시 중지 한도</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>최소 일시 중지 지연</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>휴식 건너뛰기 한도</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>활성 보호</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>일시 중지 보호</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>휴식 건너뛰기 보호</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>차단 유형</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>규칙 유형</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>차단된 웹사이트</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>차단된 앱</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>일정: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>새 플랜 만들기: "%1"</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>상태: 사용 안 함(검토 후 사용하도록 설정할 수 있음)</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>일정:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>보호: 무작위(기본값)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>첫 보고서</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>%2 이후 ↓ %1% (하루 %3시간 → 하루 %4시간)</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>%1 이후 변화 없음 (하루 %2시간)</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>%2 이후 ↑ %1% (하루 %3시간 → 하루 %4시간)</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>지난 보고서</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | %2 대비 ↓ %1%</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | %2 대비 ↑ %1%</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | 기간 내 보고서 %1개</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation> 및 </translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>생성: %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>업무 집중</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>근무 시간 동안 방해 요소 차단</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>소셜 미디어 제한</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>소셜 미디어 사용 시간 제한</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>성인 콘텐츠 차단</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>성인 및 NSFW 콘텐츠 차단</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>화면 휴식</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>정기적으로 화면에서 벗어나 휴식</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>디지털 디톡스</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>깊은 집중을 위해 모든 방해 요소 차단</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>게임 제한</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>게임에 쓰는 시간 제한</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>사용자 지정 차단</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>설정 중 추가한 사용자 지정 사이트</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>완전 잠금</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>화면 휴식</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>가벼운 알림</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>엄격하지만 유연하게</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>항상 켜짐 (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>평일 9시~5시</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>사용자 지정 시간</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>필요할 때</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>업데이트 파일이 제거되었습니다. 업데이트하려면 애플리케이션을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>다운로드한 업데이트가 검증에 실패하여 삭제되었습니다.</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>사용자가 업데이트를 취소했거나 인증에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>도우미</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>현재 비밀번호 입력</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>종료 날짜를 클릭하세요</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>시작 날짜를 클릭하세요</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>the calendar's month and year, as a date format</comment>
        <translation>yyyy년 M월</translation>
    </message>
</context>
<context>
    <name>DeviceSync</name>
    <message>
        <source>All devices</source>
        <translation>모든 기기</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>이 기기만</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (이 기기)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>기기 %n대</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>도우미</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>%1 도우미</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>애플리케이션 이름:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>프로세스 이름:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>프로세스 경로:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>창 제목:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>창 클래스:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>프로그램 서명:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>폴더 위치:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>활성:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>애플리케이션 이름</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>프로세스</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (창 %n개)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>활성: %1분</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>유휴: %1분</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>오늘 활성 시간: %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>요청 중...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>파트너 승인 필요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>다음 변경 사항은 책임 파트너의 승인이 필요합니다:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>사유:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>이러한 변경을 하려는 이유는 무엇입니까?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>파트너에게 승인 요청</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>승인 코드:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>요청 취소</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>이 설치에는 긴급 중지 코드가 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(아무 곳이나 클릭하면 이 메시지가 닫힙니다)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>다음 플랜의 시간을 추가하시겠습니까:</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>휴식할 준비가 되셨나요? 다음 플랜의 시간을 설정하세요:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>집중할 준비가 되셨나요? 다음 플랜의 시간을 설정하세요:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>%1 전 지연</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>설치 중...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>로그온 시 시작</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>현재 사용자</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>모든 사용자</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>컴퓨터 시작 시 %1을(를) 시작할지 선택합니다</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>플랜이 사용 중일 때는 이 설정을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>마스터 비밀번호</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>Zelmora에 액세스하려면 입력해야 하는 무작위 문자의 길이</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>비밀번호가 일치합니다</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>무작위 문자</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>마스터 비밀번호를 설정하면 %1이(가) 메인 화면에 액세스하기 전에 비밀번호를 요구합니다.
(업무용 또는 자녀 보호용으로 권장)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>최소화 상태로 시작</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>마스터 비밀번호를 사용할 때는 '최소화 상태로 시작'이 필요합니다.</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>사용하면 %1이(가) 숨겨진 상태로 시작됩니다. 트레이 아이콘을 클릭하면 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>매우 크게</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>글꼴 크기를 선택합니다. 모든 변경 사항은 애플리케이션을 다시 시작한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>애플리케이션 언어를 선택합니다. 모든 변경 사항은 애플리케이션을 다시 시작한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>어두운 테마</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>사용하면 %1이(가) 눈의 피로를 줄이기 위해 사용자 인터페이스를 어두운 색상으로 변경합니다.</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>업데이트 채널</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>권장 업데이트만</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>출시되는 모든 업데이트</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>로깅: 켜짐</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>변경 로그</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>변경 로그 열기</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>업데이트 방법</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>주 시작 요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>일정, 통계 및 주간 초기화에서 한 주가 시작되는 요일을 선택합니다.</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>다음 날 기준 시각 오프셋</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>플랜과 통계를 초기화할 자정 기준 오프셋 시간을 선택합니다 (기본값 오전 4시).</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>매일 설정 백업</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>설정이 사용자 프로필의 Application DataZelmoraBackup에 백업됩니다</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>24시간제 사용</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>24시간제를 사용할지 여부입니다. 사용하지 않으면 가능한 경우 오전/오후 표기를 사용합니다.</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>글꼴 크기 변경 사항은 애플리케이션을 다시 시작한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>애플리케이션 언어 변경 사항은 다시 시작한 후 적용됩니다</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>업데이트 가능: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>%1에서 업데이트를 묻고 설치할지, 자동으로 설치할지 선택합니다.</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>가져올 플랜 선택</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>가져올 플랜을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>기본 플랜</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>커뮤니티 플랜</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>죄송합니다. 이미 사용한 코드입니다.</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>죄송합니다. 코드가 유효하지 않거나 만료되었습니다.</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>레거시 중지 코드 (오프라인)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>중지 요청 코드를 Zelmora 지원팀에 제출할 수 있습니다. 요청을 검토하는 데 시간이 걸릴 수 있으니 양해해 주세요. 승인되면 중지 코드를 받게 됩니다.</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>중지 요청 코드:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>중지 코드:</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>이번 1시간 동안 %1 남음</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>오늘 %1 남음</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>이번 주 %1 남음</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>이번 %n일 동안 %1 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>이번 %n주 동안 %1 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>이번 %n개월 동안 %1 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>이번 %2 동안 %1 남음</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>이 제한에서 %1 남음</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>이번 1시간 목표까지 %1 남음</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>오늘 목표까지 %1 남음</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>이번 주 목표까지 %1 남음</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>이번 %n일 목표까지 %1 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>이번 %n주 목표까지 %1 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>이번 %n개월 목표까지 %1 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>이번 %2 목표까지 %1 남음</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>이 목표까지 %1 남음</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>하루 사용 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%n일당 사용 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%n주당 사용 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%n개월당 사용 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%2당 사용 %1</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>제한 전체 사용 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>%n일당 목표 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>%n주당 목표 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>%n개월당 목표 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>%2당 목표 %1</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>목표 전체 %1</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>이번 1시간 동안 남은 시간 없음</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>오늘 남은 시간 없음</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>이번 주 남은 시간 없음</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>이번 %n일 동안 남은 시간 없음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>이번 %n주 동안 남은 시간 없음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>이번 %n개월 동안 남은 시간 없음</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>이번 %1 동안 남은 시간 없음</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>이 제한에서 남은 시간 없음</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>이번 1시간 목표 달성</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>오늘 목표 달성</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>이번 주 목표 달성</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>이번 %n일 목표 달성</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>이번 %n주 목표 달성</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>이번 %n개월 목표 달성</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>이번 %1 목표 달성</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>이 목표 달성</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>목록 이름 입력</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>"%1" 목록이 이미 있습니다</translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation>로그인 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>상태: 정상</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>로그인 계정: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>이 대화 상자는 자동으로 닫힙니다.</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>통합 인증(SSO)에 실패했습니다!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>사유: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Windows 사용자 이름: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Windows 이메일: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>도움이 필요하면 위의 정보를 &lt;b&gt;시스템 관리자&lt;/b&gt;에게 제공하세요.</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>이 대화 상자를 닫으려면 [확인]을 클릭하세요.</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>통합 인증(SSO) 대기 중</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>사용자 이름: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>이메일: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>연결을 시도하는 중...</translation>
    </message>
</context>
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
    <message>
        <source>There are no plans.</source>
        <translation>플랜이 없습니다.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>플랜 이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1은(는) %2와(과) 함께 사용합니다.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>자동 로그인 모드에서는 로그아웃할 수 없습니다!
현재 로그인 계정: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>현재 로그인 계정: %1
로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>플랜</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>AI 코치</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>New</source>
        <translation>신규</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>도우미</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>일반 알림 위치</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Zelmora 알림이 표시될 화면 위치</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>AI 코치 알림 위치</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>AI 코치 보고서 알림이 화면에 표시될 위치를 선택합니다</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>플랜이 시작/중지/일시 중지될 때 등에 소리를 재생합니다</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>차단 알림</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>무언가가 차단되면 그 이유와 함께 메시지를 표시합니다</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>방해 금지 시간</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>방해 금지 시간에는 알림 소리를 끕니다</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>방해 금지 시작</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>방해 금지 종료</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>고정 간격 알림 보통/부족 기준</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>보통 시간 알림과 부족 시간 알림을 구분하는 기준 (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>고정 간격 알림 주기 (보통)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>기준 이상일 때 알림이 표시되는 빈도 (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>고정 간격 알림 주기 (부족)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>기준 미만일 때 알림이 표시되는 빈도 (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>일일 화면 사용 시간 알림</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>하루 화면 사용 시간이 기준을 넘으면 알림을 표시합니다</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>평일 기준 (시간)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>평일(월~금) 화면 사용 시간이 이 시간을 넘으면 알립니다</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>주말 기준 (시간)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>주말(토~일) 화면 사용 시간이 이 시간을 넘으면 알립니다</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>무엇을 달성하고 싶으신가요?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>얼마나 엄격하게 할까요?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>언제 차단할까요?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>준비 완료!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>%1에 오신 것을 환영합니다 - 설정을 시작하겠습니다</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>목표를 하나 이상 선택하세요</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>설정 건너뛰기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>플랜 만들기</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>파트너 재정의 (필수)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>파트너 재정의</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>책임 파트너가 이 보호를 재정의할 수 있도록 허용</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>파트너 승인 요청</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>다음 %1자를 정확히 입력하세요:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>다음 %1자를 입력하세요:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>비밀번호 입력:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>요청 보냄</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>승인을 기다리거나 파트너가 알려 준 코드를 입력하세요:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>여기에 입력</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>일시 중지 시간:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>책임 파트너 추가</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>이 플랜에 대해 이미 대기 중인 요청이 있습니다. 새 요청을 만들면 기존 요청이 취소됩니다.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>요청 중...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>플랜 '%1' 일시 중지</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>플랜 '%1'의 허용 목록 편집</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>플랜 '%1' 편집</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>플랜 '%1' 중지</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>비밀번호를 너무 많이 틀렸습니다. %1초 후에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>문자가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>요청을 보내지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>요청 승인됨</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>요청 거부됨</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>코드가 확인되었습니다.</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>이 플랜에는 책임 파트너의 승인을 기다리는 변경 사항이 있습니다.</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>파트너에게 받은 코드를 입력하거나 승인을 기다리세요:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>여기에 코드 입력</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>요청 취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (사본)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>플랜에 강제 보호가 설정되어 있습니다. 이 휴식을 건너뛰려면 책임 파트너에게 승인을 요청하세요.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>플랜에 강제 보호가 설정되어 있습니다. 이 휴식을 연기하려면 책임 파트너에게 승인을 요청하세요.</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>플랜에 강제 보호가 설정되어 있습니다. 이 플랜을 중지하려면 책임 파트너에게 승인을 요청하세요.</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>휴식 건너뛰기</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>시간 연장</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>플랜 중지</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>중지 코드 요청</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>연기 또는 건너뛰기?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>건너뛰시겠습니까?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>연기하시겠습니까?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>연기</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>휴식을 연기하거나 건너뛰시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>휴식을 건너뛰시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>휴식을 연기하시겠습니까?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>연기 시간 설정</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>연기 시간 설정:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>플랜을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>이 플랜을 중지하시겠습니까? 플랜이 완전히 사용 중지됩니다.</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>이 플랜에 대해 이미 대기 중인 요청이 있습니다. 새 요청을 만들면 기존 요청이 취소됩니다.</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>사용자 대기 중</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>휴식하세요!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>%1 후에 다시 작업할 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>%1 후 건너뛰기 가능</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(계속하려면 마우스를 움직이세요)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>작업 확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>플랜 정보</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>플랜 이름</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>여기에 플랜 이름을 입력하세요</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>같은 이름의 플랜이 이미 있습니다</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>플랜이 사용 중이고 책임 파트너가 있는 동안에는 플랜 이름을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>여기에 설명을 입력하세요</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>상태 변경</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>시간 목표 사용량</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>시간 제한 사용량</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>곧 시작</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>곧 종료</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>고정 간격</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>타이머 표시</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>유휴 시간 제한</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>동기화할 기기:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>벌칙 모드! (웹사이트)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>차단이 반복되면 벌칙으로 인터넷을 사용할 수 없게 됩니다 (앱 차단 방식 사용). 주의! 작업 내용이 손실될 수 있습니다!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>벌칙 모드! (애플리케이션)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>차단이 반복되면 벌칙으로 앱을 사용할 수 없게 됩니다 (앱 차단 방식 사용). 주의! 작업 내용이 손실될 수 있습니다!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>차단 횟수</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>재위반 판정 기간 (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>벌칙 지속 시간 (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>화면 사용 시간 알림</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>오늘 화면 앞에서 %1시간 %2분을 보냈습니다.</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>30초 후 뽀모도로 종료</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>%1 후 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>30초 후 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>1분 후 휴식이 시작됩니다.</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>5분 후 휴식이 시작됩니다.</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>사용 시간 5분 남음</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>사용 시간 1분 남음</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>사용 시간 30초 남음</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>사용 시간 10초 남음</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>목표까지 5분 남음</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>목표 시작!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>목표 달성!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>실행 시작됨
%1 허용</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>실행 종료됨
휴식 %1</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>휴식 종료</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>시간 제한이 %1(으)로 초기화되었습니다</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>시간 목표가 %1(으)로 초기화되었습니다</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>일시 중지/실행 허용 횟수 초기화</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>30초 후 시작</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>5분 후 시작</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>일시 중지가 %1초 후에 끝납니다.</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>URL을 가져올 수 없어 브라우저를 차단했습니다. 플랜을 중지하고 애드온을 설치하세요!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>클립보드 명령이 보호됨</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>%1에 의해 보호되는 작업입니다!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>플랜이 사용 중인 동안 %1이(가) 차단됩니다!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>플랜이 실행 중인 동안에는 날짜와 시간을 변경할 수 없습니다!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>플랜이 실행 중인 동안 %1이(가) 차단됩니다!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>다른 플랜을 편집하는 중에는 플랜을 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>플랜을 편집할 수 없음</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>웹사이트 차단에 실패하여 브라우저를 차단했습니다.</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>프로세스를 강제 종료함</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>남은 벌칙 시간 %1</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>벌칙 모드 실행 중</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>차단 시도 %1/%2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>클립보드를 지움</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>플랜 최대 개수에 도달했습니다!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>강제</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>'%1' 이름의 플랜이 이미 있습니다. 닫기 전에 플랜 이름을 변경하세요.</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>'%1' 이름의 플랜이 이미 있습니다. 저장하기 전에 플랜 이름을 변경하세요.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>이러한 변경 사항을 적용하려면 책임 파트너의 승인이 필요합니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>모든 애플리케이션을 차단하도록 선택했지만 허용 목록에 애플리케이션이 없습니다. 모든 애플리케이션을 차단하시겠습니까?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>저장되지 않은 변경 사항</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>변경 사항을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>편집 중인 플랜의 상태는 변경할 수 없습니다!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>일정이 선택되지 않은 플랜은 시작할 수 없습니다!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>유형이 선택되지 않은 플랜은 시작할 수 없습니다!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>플랜이 강제 모드 시작 준비 단계에 있어 중지할 수 없습니다. %1 후에 플랜이 시작됩니다.</translation>
    </message>
    <message>
        <source>active</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>휴식 중</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>플랜이 %1 상태에서 강제 보호되어 중지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>종료 시점이 없는 강제 플랜은 시작할 수 없습니다!</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>연기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>다시 연기</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>다시 일시 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>시간 초기화</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>실행 횟수 초기화</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>휴식 초기화</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>시간 연장</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>지금 휴식</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>시간 건너뛰기</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>지연 건너뛰기</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>%1에 사이트 추가</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>%1에 앱 추가</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>허용 목록에 사이트 추가</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>허용 목록에 앱 추가</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>타이머 숨기기</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>타이머 표시</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>중지 코드 요청</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>라이브러리에 제출</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>플랜이 사용 중인 동안에는 대상 목록이 큰 플랜을 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>책임 파트너가 있는 동안에는 사용 중인 플랜의 이름을 바꿀 수 없습니다. 이름을 바꾸려면 먼저 플랜을 중지하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>이 플랜을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>제출하기 전에 플랜 설명을 입력하세요.</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>플랜을 Zelmora 라이브러리에 제출합니다. 승인되면 Zelmora 커뮤니티에서 사용할 수 있게 됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>플랜이 라이브러리에 제출되었습니다. 참여해 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>플랜을 라이브러리에 제출할 수 없습니다.</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>컴퓨터 차단</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>강제</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>플랜 작업</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>플랜 편집</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>플랜 이름 지정</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>같은 이름의 플랜이 이미 있습니다</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n자</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>플랜</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     이름</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>건너뛰기 시간 설정</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>건너뛰기 시간:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>사용 %1, 휴식 %2</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>남은 시간 없음</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>목표 달성</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>집중하세요</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>설정된 규칙 없음</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>모든 실행 횟수(%1회)를 사용함</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>사용 %1</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>휴식 %1</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>남은 휴식 %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>유휴 초기화까지 %1</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%2 후 휴식 %1</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(%1마다)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%2마다 휴식 %1</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 사용됨)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>남은 연기 %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>남은 일시 중지 %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>지연 중지까지 %1</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>사용자 대기 중</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>선택된 일정 없음</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(플랜 사용 안 함)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%2 시작까지 %1</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>휴식 종료까지 %1</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%2 종료까지 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>시작 지연 %1</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>짧은 휴식 %1</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>긴 휴식 %1</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>하루 종일 활성</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>하루 종일</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>시간 간격 종료까지 %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>세션 남은 시간 %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>설정된 일정 없음</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>%1에 만료됨</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>플랜 종료: %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>오늘 세션 없음</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>다음 세션까지 %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>%2일 중 %1일째</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>비밀번호 설정 안 됨</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>실행 중 비밀번호 설정됨</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>실행 중 지연 %1</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>대기 중 비밀번호 설정됨</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>대기 중 지연 %1</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>강제 모드 사용</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>연기 %1 사용</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>일시 중지 %1 사용</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>휴식 연기 사용</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>일시 중지 사용</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>플랜</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>할당된 플랜</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>플랜 관리</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>플랜 추가</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>빠른 설정</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ 업데이트 구독 중</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ 업데이트 구독</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ 구독이 취소되었습니다.</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ 환경설정이 업데이트되었습니다!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ 구독되었습니다! 소식을 받아 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>최신 소식 받기 - 제품 업데이트, 팁 및 블로그 게시물</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>받고 싶은 항목을 선택하세요:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>제품 업데이트 (새 기능 및 릴리스)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>블로그 게시물 및 팁</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>베타 테스트 (새 기능 미리 사용)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>아직 플랜이 없습니다.

'빠른 설정'을 클릭하면 1분 안에 시작할 수 있고,
'플랜 추가'를 클릭하면 처음부터 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>플랜 삭제</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>유지할 플랜의 선택을 해제하세요:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>실행 횟수 무제한</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>실행 %n회</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>휴식까지 사용 %1</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>실행 %1/무제한</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>실행 %1/%n회</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>목표 %1 설정됨</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>제한 %1 설정됨</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>남은 휴식 %1
다음 뽀모도로 %2/%3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>남은 집중 %1 (다음 휴식 %2)
뽀모도로 %3/%4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>종료까지 %1
뽀모도로 %2/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%1 뽀모도로 × %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>세트당 뽀모도로 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>시작 시간까지 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>내일 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>실행 중 보호: 무작위 문자 %n자</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>대기 중 보호: 무작위 문자 %n자</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>연기 %1/%n회 사용</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>일시 중지 %1/%n회 사용</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>플랜이 실행 중인 동안에는 플랜을 중지할 수 없습니다. 무엇을 하는지 잘 알고 설정하세요</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>플랜이 대기 중인 동안에는 플랜을 중지할 수 없습니다. 이전 페이지에서 종료 날짜를 설정하세요.</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>휴식 화면을 건너뛸 수 없게 됩니다. 무엇을 하는지 잘 알고 설정하세요</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>실행 중 보호</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>실행 중 플랜 중지 시 확인 방식</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>실행 중 중지 지연 (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>시작 전 실행 중 보호 적용 (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>대기 중 예약된 시작 전 준비 기간에도 실행 중 보호를 사용합니다</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>대기 중 보호</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>대기 중 플랜 중지 시 확인 방식</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>대기 중 중지 지연 (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>플랜이 실제로 중지되기 전 대기 시간</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>휴식 건너뛰기</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>휴식 화면 건너뛰기 시 확인 방식</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>건너뛰기 제한 (하루)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>하루에 허용되는 최대 휴식 건너뛰기 횟수</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>휴식 연기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>휴식 화면 연기 시 확인 방식</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>플랜 일시 중지 시 확인 방식</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>휴식 연기 제한 (하루)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>일시 중지 제한 (하루)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>하루 최대 휴식 연기 횟수</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>하루에 허용되는 최대 일시 중지 횟수</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>휴식 연기 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>일시 중지 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>휴식 연기 1회당 최대 시간</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>일시 중지 1회당 최대 시간</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>허용 목록에 추가</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>플랜이 사용 중일 때 사이트나 앱 추가 시 확인 방식</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>편집 보호</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>모든 상태에서 플랜 편집 또는 중지 상태에서 삭제 시 확인 방식</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>강제</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>보호 안 함</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>무작위 문자</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>비밀번호 설정됨</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>무작위 문자</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>사용자 지정 비밀번호</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>완벽하게</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>오타가 나면 처음부터 다시 입력해야 합니다!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>차단 목록</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>제한 목록</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>목표 목록</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>차단</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>실행 제한</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>화면 휴식</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>목표</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(%1 포함)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(시작 문자열: %1)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(끝 문자열: %1)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>와일드카드/정규식</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1이(가) %2과(와) 일치</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1일</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1일</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1분 </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1분 </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1시간 </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1시간 </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1일 </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1일 </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n주 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>클립보드에 복사했습니다!</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (사본)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (사본 %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>작업을 시작하세요!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>플랜이 시작되었습니다</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>플랜이 완료되었습니다. 잘하셨습니다!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>플랜이 중지되었습니다</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>플랜이 만료되었습니다</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>휴식할 시간입니다</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>플랜 대기 중</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>사용자 대기 중</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>활동 대기 중</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>플랜이 일시 중지되었습니다</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>휴식 시간</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>플랜이 업데이트되었습니다</translation>
    </message>
</context>
<context>
    <name>QuickDurationEditor</name>
    <message>
        <source>+%1m</source>
        <translation>+%1분</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>시작 전 지연</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>%1 후 화면 휴식</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>중지 시 다시 표시</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>집중 세션 시간</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>세션 시간</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>이전 기간보다 짧은 기간은 설정할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>%1을(를) 종료할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>%1이(가) 아직 로드 중이므로 종료할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>모든 플랜을 사용 중지하지 않으면 %1을(를) 종료할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>플랜 유형 (화면 휴식)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>휴식 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>얼마나 오래 휴식하시겠습니까?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>휴식 간격 (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>컴퓨터/방해 요소를 이 시간 동안 사용하면 휴식이 시작됩니다.</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>최소 휴식 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>이 시간이 지나야 건너뛸 수 있습니다. 최소 시간을 두지 않으려면 0으로 설정하세요.</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>플랜 유형 (집중 유지)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>이 플랜은 활성 상태일 때 선택한 앱/사이트를 차단합니다.</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>플랜 유형 (습관 훈련)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>선택한 앱/사이트의 실행(사용) 횟수를 제한합니다.</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>하루 최대 실행 횟수</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>하루에 사이트/앱을 사용(실행)할 수 있는 횟수입니다.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>실행당 최대 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>사이트/앱을 한 번에 사용할 수 있는 시간입니다.</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>실행 비활성 시간 제한 (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>사이트/앱을 사용하지 않으면 이 시간이 지난 후 실행이 자동으로 종료됩니다.</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>실행 후 최소 휴식 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>사이트/앱을 다시 사용하기 전에 기다려야 하는 시간입니다.</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>플랜 유형 선택</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>집중 유지</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>습관 훈련</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>화면 휴식</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>컴퓨터에 대한 모든 액세스를 차단합니다. 퇴근 후나 수면 시간처럼 쉬는 시간을 지키는 데 적합합니다.</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>선택한 웹사이트나 애플리케이션을 완전히 차단하여 방해 없이 순수하게 집중할 수 있습니다.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>하루 4시간처럼 컴퓨터 사용에 '시간 예산'을 설정합니다.</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>시간당 15분처럼 방해가 되는 웹사이트나 애플리케이션에 '시간 예산'을 설정합니다.</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>특정 웹사이트나 애플리케이션을 하루에 실행할 수 있는 횟수를 제한하여 의식적인 습관을 기릅니다.</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>정기적으로 컴퓨터에서 벗어나 쉬도록 하여 번아웃과 눈의 피로를 막고 재충전합니다.</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>컴퓨터 제한</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>컴퓨터 차단</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>특정 앱/웹사이트만이 아니라 컴퓨터 전체를 제한합니다.</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>특정 앱/웹사이트만이 아니라 컴퓨터 전체를 차단합니다.</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>플랜 유형 (시간 목표)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>플랜 유형 (시간 제한)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>타이밍 모드 설정 (여러 날 플랜)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>플랜은 아래 일정을 따릅니다. 1일째는 플랜을 시작한 날입니다.</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>일수:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>날짜 목록으로</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>일정 설정</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>빠른 선택</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>선택 반전</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>홀수 날</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>짝수 날</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>비어 있지 않은 날 선택</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>사용자 지정 순서</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>활성 순서:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>건너뛸 순서:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>빠른 타이머</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>시간을 정해 집중 세션을 실행합니다. 시작 지연, 자동 화면 휴식, 예약 시작 옵션이 있어 단기 집중 작업에 적합합니다.</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>주간 일정</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>집중을 자동으로 관리하세요. 매주 반복되는 일정을 만들어 습관을 기르고 생산적인 시간을 자동화합니다.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>뽀모도로</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>예정된 휴식과 함께 구조화된 단위로 작업합니다. 이 인기 있는 기법은 높은 에너지를 유지하고 번아웃을 예방하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>여러 날 플랜</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>날마다 고유한 일정을 가진 여러 날 프로그램을 설계합니다. 특정 프로젝트, 챌린지 또는 디지털 디톡스에 적합합니다.</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>타이밍 모드 설정</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>타이밍 모드 설정 (뽀모도로)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>일정 시간 동안 작업에 집중한 후 휴식하고, 이를 반복합니다.</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>뽀모도로 횟수</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>뽀모도로의 총 횟수입니다.</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>뽀모도로 시간</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>각 뽀모도로의 시간입니다. (hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>짧은 휴식 시간</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>각 짧은 휴식의 시간입니다. (hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>세트당 뽀모도로 수</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>한 세트를 마치면 더 긴 휴식을 갖게 됩니다. 효과를 보려면 뽀모도로 횟수보다 작아야 합니다.</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>긴 휴식 시간</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>각 세트 후 휴식 시간 (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>사용자 대기</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>휴식 중 화면 끄기</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>컴퓨터가 절전/종료 상태일 때도 카운트다운</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>타이밍 모드 설정 (주간 일정)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>타이밍 모드 설정 (주간 일정) - %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>미리 정의된 일정을 사용하여 플랜을 자동으로 운영합니다.</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>일정을 설정할 요일을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>일정이 이미 설정된 요일은 파란색으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>근무 시간</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>평일</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>주말</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>매일 플랜 자동 사용</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>날짜 목록으로</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>일정 설정</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>종료 날짜: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>종료 날짜 설정</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>기존의 모든 시간 구간 데이터가 지워집니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>타이밍 모드 설정 (빠른 타이머)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>플랜이 시작되면 지정한 시간 동안 실행됩니다.</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>%1 전 지연</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>%1 후 화면 휴식</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>플랜 시작 대화 상자 표시</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>중지 시 다시 표시</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>컴퓨터가 절전/종료 상태일 때도 카운트다운</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>집중 세션 시간</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>세션 시간</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>항상 켜짐 (24/7)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>플랜이 매일 하루 종일 활성화됩니다</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>평일 오전 9시 - 오후 5시</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>월요일부터 금요일까지 일반 근무 시간에 활성화</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>사용자 지정 시간</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>나만의 일정 설정</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>필요할 때</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>원할 때 언제든지 플랜을 수동으로 시작하고 중지합니다</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>플랜을 활성화할 시간을 선택하세요.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>모든 플랜은 사용 안 함 상태로 만들어집니다. 준비가 되면 플랜 탭에서 사용하도록 설정하세요.</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>예약 시작</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>일</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>월</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>화</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>수</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>목</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>금</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation>토</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>책임</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>이 변경 사항을 적용하려면 Zelmora를 다시 시작해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>가벼운 알림</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>하루 1시간 시간 제한. 비밀번호 보호 없음. 쉽게 일시 중지하거나 중지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>엄격하지만 유연하게</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>하루 30분 시간 제한. 무작위 비밀번호 보호. 일시 중지 횟수 제한.</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>완전 잠금</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>강력한 비밀번호 보호로 완전히 차단합니다. 일시 중지나 우회 방법이 없습니다.</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>플랜이 얼마나 엄격하게 차단할지 선택하세요.</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>이 설정은 나중에 플랜별로 언제든지 조정할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> 년</translation>
    </message>
    <message>
        <source> months</source>
        <translation> 개월</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> 주</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 일</translation>
    </message>
    <message>
        <source>h</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>m</source>
        <translation>분</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>StatisticsChartPanel</name>
    <message>
        <source>On-Screen Time</source>
        <translation>화면 표시 시간</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>실행 횟수</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>활성 시간</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>첫 활동: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>마지막 활동: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>활성: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>화면 표시: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>실행 횟수: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>일별 합계</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Cannot clear item while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>'통계 보호'가 사용 중일 때는 항목을 지울 수 없습니다! (설정-&gt;시스템)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>항목 제거</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>활성 시간</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>화면 표시 시간</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>실행 횟수</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>'통계 보호'가 사용 중일 때는 기록을 지울 수 없습니다! (설정-&gt;시스템)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>작업 확인</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>모든 기록을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>브라우저 숨기기</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>중지 요청 사유를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>유효한 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>지원팀 중지 요청이 사용 중지되어 있습니다!</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>중지 코드 요청</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>요청 중...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>책임 파트너에 액세스하려면 로그인해 보세요.</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>이미 대기 중인 요청이 있습니다. 지원팀의 답변을 기다려 주세요.</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Zelmora 지원팀에 요청을 보냈습니다. 승인되면 플랜이 자동으로 중지되며, 아래에 코드를 입력할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>로그인하면 이 문제가 해결될 수 있습니다.</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>지연 승인됨 - 플랜이 %1에 중지됩니다</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>중지 코드를 요청할 플랜을 선택하세요:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>사유:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>파트너 또는 Zelmora가 요청을 승인하기 위해 사유를 요구할 수 있습니다</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>파트너 승인 요청</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Zelmora에 요청</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora는 연중무휴 24시간 지원을 제공하지 않습니다. 더 빠른 응답을 위해 책임 파트너를 설정하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>이메일 (답변을 받을 주소):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>요청 보내기</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>중지 코드:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>레거시 중지 코드 (오프라인)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>책임 파트너 추가</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>요청 승인됨</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>코드가 확인되었습니다. 요청이 승인되었습니다.</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>요청 거부됨</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>선택한 플랜 중 하나 이상에 대해 이미 대기 중인 요청이 있습니다. 새 요청을 만들면 기존 요청이 취소됩니다.</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>대기 중인 요청</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>플랜 %n개가 만들어집니다. 바로 사용하려면 켜세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>일정:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>항상 켜짐 (24/7)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>평일 9시~5시</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>필요할 때</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>대상 %n개</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>기기에 동기화</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>기기 로드 중...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>새 기기</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>기기가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>플랜은 하나 이상의 기기에서 활성화되어야 합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>이 기기에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>[완료]를 클릭하면 이 플랜이 이 기기에서 제거됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>폴더 동기화 (레거시)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>기기 간에 플랜과 설정을 동기화합니다.</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>플랜이 사용 중일 때는 동기화를 끌 수 없습니다!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>양방향</translation>
    </message>
    <message>
        <source>In</source>
        <translation>받기</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (내부 시계 사용 시 필요 없음)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>%1 프로세스 보호</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>작업 관리자나 활성 상태 보기 등의 도구로 %1 프로세스가 종료되면 다시 시작합니다</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>%1 구성 보호</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>%1 구성 파일 보호를 사용합니다</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>적극 모드</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>적극 모드는 웹사이트와 앱을 더 빠르게 감지하지만 CPU와 배터리를 더 많이 사용합니다. (대부분의 사용자에게 권장하지 않음)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>활성 상태 보기 차단</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>작업 관리자 차단</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>작업 관리자나 활성 상태 보기 및 알려진 유사 도구를 완전히 차단합니다</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>터미널 / iTerm 차단</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>명령 프롬프트 차단</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>부정행위를 막기 위해 명령 프롬프트/터미널을 차단합니다</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>명령 프롬프트/스크립트 사용 중지</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>시스템 전체에서 명령 프롬프트/스크립트를 사용 중지합니다. 개발자라면 사용하지 마세요.</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>터미널 명령 보호</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>터미널 창을 모니터링하고 보호된 키워드가 감지되면 창을 닫습니다.</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>%1 디렉터리 보호</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>사용자가 탐색기/Finder에서 %1 설치/설정 디렉터리를 볼 수 없도록 합니다</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>통계 보호</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>통계가 지워지거나 사용 중지되지 않도록 보호합니다. 이 설정 자체는 모든 플랜이 중지된 경우에만 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>내부 시계 사용 및 인터넷에서 시간 가져오기</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>이 옵션을 사용하면 %1이(가) 자체 내부 시계를 사용하고 인터넷에서 시간을 확인합니다. 컴퓨터의 시간대를 변경하면 %1이(가) 변경 사항을 적용하도록 모든 플랜을 중지해야 합니다.</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>날짜 및 시간 환경설정 차단</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>날짜 및 시간 변경 차단</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>컴퓨터의 날짜 및 시간 설정을 차단합니다</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>W10/W11 PC 설정 차단</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>사용자 및 그룹 / 보안 및 개인 정보 보호 환경설정 차단</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>프로세스 일시 중단 방지</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>%1 프로세스가 일시 중단 상태가 되지 않도록 보호합니다 (필요한 경우에만 사용)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>타사 제거 프로그램 차단</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>특정 타사 제거 프로그램 앱의 실행을 막습니다.</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>PowerShell 기록 보호</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>PowerShell 기록을 보호합니다.</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>게스트 계정 보호</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>macOS 게스트 계정을 보호합니다.</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>시작 프로그램 정리 도구로부터 보호</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>시작 프로그램 정리 도구가 사용 중지해도 %1이(가) 컴퓨터와 함께 시작되도록 유지합니다 (필요한 경우에만 사용)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>비활성 앱 창 확인</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>열려 있지만 현재 활성 상태가 아닌 앱 창도 %1이(가) 차단할 수 있도록 합니다. (권장)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>백그라운드 앱 프로세스 확인</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>백그라운드에서 실행 중인 앱 프로세스도 %1이(가) 차단할 수 있도록 합니다. CPU를 더 많이 사용합니다.</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>추가 브라우저 창 확인</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>브라우저가 포커스되지 않았더라도 화면에 보이면 %1이(가) 웹사이트를 차단할 수 있도록 합니다.</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>최소화된 브라우저 창 확인</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>브라우저가 최소화되었거나 다른 전체 화면 앱에 가려져 있을 때도 %1이(가) 웹사이트를 차단할 수 있도록 합니다. (일반적으로 권장하지 않음)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>앱 사용 기록 (로컬)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>애플리케이션 사용 통계 추적을 사용합니다. 참고: 이 데이터는 컴퓨터에만 저장되며 저희는 볼 수 없습니다!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>웹사이트 사용 기록 (로컬)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>웹사이트 사용 통계 추적을 사용합니다. 참고: 이 데이터는 컴퓨터에만 저장되며 저희는 볼 수 없습니다!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>백그라운드 앱/브라우저를 통계에 포함</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>포커스되지 않았더라도 열려 있는 애플리케이션과 웹사이트를 추적합니다. OS 제한으로 인해 macOS에서는 100% 정확하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>시크릿 모드 브라우저를 통계에 포함</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>시크릿 모드 브라우저 창을 추적합니다.</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>제거 방지</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>%1을(를) 제거하려고 하면 허용되지 않는다는 메시지가 표시됩니다. 사용 중인 플랜이 없을 때만 끌 수 있습니다.</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>설치/업데이트 방지 (권장하지 않음)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>플랜이 사용 중인 동안 %1 업데이트 설치를 막습니다 (버전이 오래될 수 있으므로 권장하지 않음).</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>사용자 전환 방지</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>플랜이 사용 중일 때 Windows의 '사용자 전환' 기능을 사용 중지합니다.</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>로그아웃 방지</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>다른 앱이 닫히거나 모든 플랜이 중지될 때까지 Windows 로그아웃을 막습니다. %1이(가) 실행되기 전에 작업 관리자가 사용되는 것도 막습니다.</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>클립보드 보호</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>차단된 웹사이트나 기타 허용되지 않는 명령이 클립보드에 들어가지 않도록 보호합니다. 웹사이트 보호는 집중 유지 플랜이거나 시간 제한이 소진되었을 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>'삭제' 애플리케이션 차단 방식 표시 &lt;i&gt;(고급 사용자)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>애플리케이션에 대한 '삭제' 차단 방식을 표시합니다. 고급 사용자 전용입니다.</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>타이머 창을 필요할 때만 표시 (예: 시간 제한 사용 중 또는 실행 진행 중).</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>시간 제한 플랜의 타이머 창은 시간을 사용하는 중에만 표시합니다.</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>최대 플랜 수</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>플랜 가져오기 및 내보내기 사용</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>플랜을 .ZMP 파일로 가져오고 내보낼 수 있습니다.</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>AI 집중 코치 및 익명 데이터 수집</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>익명화된 사용 데이터를 공유하여 AI 코칭과 맞춤형 추천을 사용합니다. 데이터는 계정과 연결될 수 없는 익명 토큰으로 저장됩니다.</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>AI 코치 자동 보고서</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>AI 코치 보고서를 자동으로 생성하고 준비되면 알려 줍니다</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>내 데이터 삭제</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>서버에서 모든 익명 사용 데이터를 영구적으로 삭제합니다</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>동의가 초기화되었습니다. AI 코치를 열면 대화 상자가 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>업로드 상태가 초기화되었습니다. 다음 업로드에 모든 과거 데이터가 포함됩니다.</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>삭제 요청이 접수되었습니다. 익명 데이터가 곧 서버에서 영구적으로 삭제됩니다.</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>활동 데이터를 업로드했습니다.</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>업로드에 실패했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>익명 데이터 삭제</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>서버에서 모든 익명 사용 데이터가 영구적으로 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>익명 데이터</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>데이터를 삭제하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(프로세스가 허용 목록에 없음)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>프로세스 이름</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>프로세스 경로</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>앱 이름</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(앱이 허용 목록에 없음)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>앱 서명</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>창 클래스</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(클래스가 허용 목록에 없음)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>창 제목</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(창이 허용 목록에 없음)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> 경로가 허용 목록에 없음</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>폴더 위치</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(웹사이트가 허용 목록에 없음)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>정확히 일치</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>시작 문자</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>끝 문자</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>정규식</translation>
    </message>
</context>
<context>
    <name>TargetListsFrame</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>목록 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>값</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>일치</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>추가+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>목록을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>이 목록을 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>제외 목록</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>허용 목록</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>값</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>일치</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>목록 편집</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>목록 불러오기</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>목록 내리기</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>목록으로 저장</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>차단 방식 </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>차단할 카테고리를 선택하세요. 목표에 따라 추천된 항목입니다.</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>소셜 미디어</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>메신저</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>동영상 및 스트리밍</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>성인 콘텐츠</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>제목 감지를 통해 성인 및 NSFW 웹사이트를 차단합니다</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>사용자 지정 웹사이트 (선택 사항)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>추가 URL을 쉼표나 줄 바꿈으로 구분하여 입력하세요</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>테마 선택</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>나중에 설정에서 변경할 수 있습니다</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>선택한 앱/사이트의 시간 목표를 설정합니다. 진행 상황은 각 시간 간격이 끝날 때 초기화됩니다.</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>선택한 앱/사이트의 시간 제한을 설정합니다. 허용된 시간은 각 시간 간격이 끝날 때 초기화됩니다.</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>시간 목표</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>허용 시간</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>시간 간격</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>시간/분당</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>하루당</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>주당</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>월당</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>개월</translation>
    </message>
</context>
<context>
    <name>TimeSelection2</name>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
</context>
<context>
    <name>TimeTumblers</name>
    <message>
        <source>AM</source>
        <translation>오전</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>오후</translation>
    </message>
</context>
<context>
    <name>TimerWindowControllerHelpers</name>
    <message>
        <source>Active all day</source>
        <translation>하루 종일 활성</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>유휴 초기화까지 %1</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%2 후 휴식 %1</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>집중하세요</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>설정된 규칙 없음</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>남은 연기 %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>남은 일시 중지 %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>지연 중지까지 %1</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%2 시작까지 %1</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%2 종료까지 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>시작 지연 %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>세션 남은 시간 %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>설정된 일정 없음</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>다음 세션까지 %1</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>더 이상 세션 없음</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>오늘 세션 없음</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>사용자 대기 중</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>선택된 일정 없음</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>모든 실행 횟수(%1회)를 사용함</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>남은 휴식 %1</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>사용 %1</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>휴식까지 %1</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>남은 휴식 %1
다음 뽀모도로 %2/%3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>남은 집중 %1 (다음 휴식 %2)
뽀모도로 %3/%4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>종료까지 %1
뽀모도로 %2/%3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>내일 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>플랜 종료: %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>%2일 중 %1일째</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>다른 항목 입력</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>이미 추가되었습니다!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>업데이트 가능!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>버전 %1을(를) 설치할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>새로운 기능</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>업무 중 집중 유지</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>근무 시간 동안 방해 요소 차단</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>소셜 미디어 제한</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>소셜 미디어 사용 시간 제한</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>성인 콘텐츠 차단</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>성인 및 NSFW 사이트 차단</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>화면 휴식</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>정기적으로 화면에서 벗어나 휴식</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>디지털 디톡스</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>깊은 집중을 위해 모든 방해 요소 차단</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>게임 제한</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>게임 플랫폼에 쓰는 시간 제한</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>추가 브라우저 창을 차단했습니다.</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>애드온 설치</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>애드온을 찾을 수 없습니다. %1초 후 브라우저가 차단됩니다.</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>애드온을 찾을 수 없어 브라우저를 차단했습니다. 애드온을 설치하세요!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>실행 중 차단되었습니다!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>플랜이 사용 중인 동안 차단되었습니다!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>최근 웹사이트</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>직접 추가</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>여기에 웹사이트를 입력하세요 (한 줄에 하나씩)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1: 일부 웹사이트</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1: 모든 웹사이트</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>사이트 추가</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>새 탭 열기</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>홈으로 이동</translation>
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
        <translation>웹사이트 URL 입력</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>웹사이트 제목 입력</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>AI 코치 보고서가 준비되었습니다. 클릭하여 확인하세요.</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>AI 코치 보고서</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>활동 기록이 손상되었습니다. 기존 기록은 %1(으)로 보관되고 새로운 빈 기록이 시작되었습니다.</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>손상된 활동 기록</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>플랜을 저장할 수 없습니다: %1에 쓸 수 없습니다. 디스크가 가득 찼나요? 변경 사항은 Zelmora가 실행되는 동안 유지되며, 파일에 다시 쓸 수 있게 되면 바로 저장됩니다.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>업데이트를 수동으로 설치하세요!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>플랜</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>%1 기기 동기화</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>이 기능을 사용하려면 모든 컴퓨터에서 액세스할 수 있는 공유 폴더가 필요합니다.
Dropbox / OneDrive / Google Drive에 'ZelmoraSync'(예시) 같은 이름으로 새 폴더를 만드는 것이 좋습니다. 공유 네트워크 폴더를 사용할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>동기화 폴더 선택</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>플랜이 사용 중일 때는 이 위치와의 동기화를 켤 수 없습니다!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>동기화할 수 없음</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>동기화 데이터를 가져옵니다.</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>기존 데이터가 현재 플랜과 설정을 덮어쓰며 되돌릴 수 없습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>설정을 동기화 위치로 내보냈습니다</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>설정을 내보내지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>플랜 내보내기</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Zelmora 플랜 (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>플랜 가져오기 위치</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>플랜 가져오기</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1에 플랜이 없습니다: 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>%1에서 플랜을 가져올 수 없습니다: 파일이 손상되었거나 Zelmora 플랜 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>%2의 플랜 중 %1개를 읽을 수 없습니다: 파일의 해당 부분이 손상되었습니다. 나머지 플랜은 가져왔습니다.</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>플랜 "%1"을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>"%1" 이름의 플랜이 이미 있습니다</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>"%1"은(는) 보호되어 있습니다: 이 변경 사항을 적용하려면 보호 확인을 완료하세요</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>적용할 유효한 변경 사항이 없습니다</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>지원되지 않는 작업 유형: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>브라우저가 Zelmora에 연결할 수 없습니다: 브라우저 연결에서 수신 대기할 수 없습니다(%1). Zelmora를 다시 시작할 때까지 웹사이트는 창 제목으로만 식별됩니다.</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>브라우저 연결을 사용할 수 없음</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>명령줄에서 Zelmora에 연결할 수 없습니다: 소켓에서 수신 대기할 수 없습니다(%1). Zelmora를 다시 시작할 때까지 --list, --start, --stop 등의 명령이 실패합니다.</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>명령줄을 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>플랜이 사용 중일 때는 이 설정을 켤 수 없습니다!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>플랜이 사용 중일 때는 이 설정을 끌 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>일치</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1을(를) 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>비밀번호 필드를 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>로그인할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>아래에서 로그인하세요</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>계정이 없으신가요? %1무료로 가입하기%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1비밀번호 재설정%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>로그인하면 데이터가 안전하게 저장됩니다. 자세한 내용은 %1개인정보 처리방침%2을 참조하세요</translation>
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
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>비밀번호:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>다시 입력:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>빈 비밀번호는 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>필터...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>애플리케이션 이름</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>프로세스 이름</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>프로세스 경로</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>창 제목</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>창 클래스</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>프로그램 서명</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>폴더 위치</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>정확히 일치</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>시작 문자</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>끝 문자</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>정규식</translation>
    </message>
</context>
<context>
    <name>ZelmoraTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  ~  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 실행 중</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없으므로 창을 닫아도 최소화만 됩니다: %1과(와) 플랜은 계속 실행됩니다. 작업 표시줄이나 창 목록에서, 또는 %1을(를) 다시 시작하여 창을 다시 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Zelmora 숨기기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>로그인 성공</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>로그인되었습니다. 이제 애플리케이션 창이 숨겨집니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>