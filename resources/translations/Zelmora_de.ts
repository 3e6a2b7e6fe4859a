<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Use &apos;Add context&apos; to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Coach v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you&apos;re trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation sent to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Ask them to check their email and click the confirmation link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add partner: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won&apos;t be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it&apos;s worth the wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>&quot;%1&quot; is too broad for the whitelist: it would allow nearly everything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send request: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send request: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Break </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser&apos;s time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan &apos;%1&apos; is %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan &apos;%1&apos; is %2). Use --start/--stop instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start plan &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &apos;%1&apos; started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &apos;%1&apos; is already active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &apos;%1&apos; is already stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot stop plan &apos;%1&apos;: it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot stop plan &apos;%1&apos;: it has Random Character protection and cannot be stopped via CLI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &apos;%1&apos; is password-protected. Use: Zelmora.exe --stop &quot;%1&quot; --password &quot;your_password&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password for plan &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stop plan &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &apos;%1&apos; stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &apos;%1&apos; extended (%2 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSync</name>
    <message>
        <source>All devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation type="unfinished">Helfer</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords don&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you&apos;ll receive a Stop Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List &quot;%1&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>There are no plans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper</source>
        <translation type="unfinished">Helfer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished">Beenden</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to %1 - let&apos;s set things up for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished">Weiter</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send request: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been at the screen for %1h %2m today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name &apos;%1&apos; already exists. Please rename the plan before closing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan with the name &apos;%1&apos; already exists. Please rename the plan before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it&apos;s being edited!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation type="unfinished">Pläne</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 launches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 launches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> break until
Pomodoro %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> focus until %1 break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Pomodoro %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> before ending
Pomodoro %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pomodoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pomodoros per set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active protection: %1 random chars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive protection: %1 random chars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>postpones used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pauses used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans</source>
        <translation type="unfinished">Pläne</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>Plan hinzufügen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ You&apos;ve been unsubscribed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ You&apos;re subscribed! Thanks for staying in the loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what you&apos;d like to receive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any plans yet.

Click &apos;Quick Setup&apos; to get started in under a minute,
or &apos;Add a Plan&apos; to create one from scratch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it&apos;s active. Please be sure you know what you are doing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it&apos;s on standby. Please set an end date on previous page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you make a typo you&apos;ll have to start again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>Plan gestartet</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickDurationEditor</name>
    <message>
        <source>+%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it&apos;s still loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip won&apos;t be available until this time has passed. Set to 0 for no minimum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn&apos;t use the sites/apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>Plantyp wählen</translation>
    </message>
    <message>
        <source> Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> your computer instead of just specific apps/websites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a &apos;time budget&apos; for using your computer, like 4 hours per day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a &apos;time budget&apos; for distracting websites or applications, like 15 minutes per hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total number of pomodoro&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomodoro&apos;s per set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24/7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you&apos;re ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsChartPanel</name>
    <message>
        <source>On-Screen Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot clear item while &apos;Protect Statistics&apos; is enabled! (Settings-&gt;System)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while &apos;Protect Statistics&apos; is enabled! (Settings-&gt;System)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> target(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it&apos;s ended with tools such as Task Manager or Activity Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this option %1 will use it&apos;s own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can&apos;t see it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can&apos;t see it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you&apos;ll see a message that&apos;s it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disables the Windows &apos;Switch User&apos; functionality when a plan is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &apos;Delete&apos; Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the &apos;Delete&apos; Block Method for Applications. Only for Advanced Users.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetListsFrame</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block method </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeSelection2</name>
    <message>
        <source>HH:MM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeTumblers</name>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerWindowControllerHelpers</name>
    <message>
        <source>Active all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal in this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left in this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All launches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>used
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> break until
pomodoro </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> focus until </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Pomodoro </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> before ending
Pomodoro </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan ends </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Day </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebsitesTargetListsPage</name>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter website&apos;s URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter website&apos;s title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans</source>
        <translation type="unfinished">Pläne</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named &apos;ZelmoraSync&apos; (for example). Alternatively you could use a shared network folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan &quot;%1&quot; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan named &quot;%1&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected: meet its protection to apply this change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account? %1Sign up free%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraPageIndicatorLabel</name>
    <message>
        <source>/%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraPasswordInputDialog</name>
    <message>
        <source>Type your password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t set an empty password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished">Beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished">Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
