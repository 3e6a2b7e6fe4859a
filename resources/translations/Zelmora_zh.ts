<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>建议的更改</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> （已应用）</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>应用更改？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>分享您的想法（可选）</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>反馈是匿名的</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>提示：更新上方的背景信息，帮助教练更好地了解您的目标。</translation>
    </message>
</context>
<context>
    <name>AICoachReport</name>
    <message>
        <source>AI Coach v%1</source>
        <translation>AI 教练 v%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>AI 专注教练</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>已应用：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>正在上传数据...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>正在分析...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>重新生成</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ 编辑背景信息</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ 添加背景信息</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ 编辑背景信息</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ 添加背景信息</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>例如：我在家办公，我的目标是减少使用社交媒体，我使用两台显示器... 如需单独统计个人设备，请添加：PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1高级</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>包含计划（推荐）</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>在报告中包含您的 Zelmora 计划，以便 AI 教练评估其效果。推荐开启，以获得最具可操作性的建议。</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>隐藏应用、网站和设备名称</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>启用后，仅共享使用次数，报告中不会包含具体的应用、网站和设备名称。这能提高隐私性，但会减少报告细节。不推荐。</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>今日已使用报告 %1 / %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>背景信息：%1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>正在上传您的活动数据... 请稍候。</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>在上方选择日期范围，然后点击“生成报告”，即可获得个性化的专注指导建议。</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>提示：使用“添加背景信息”告诉教练您的目标或工作环境，以获得更有针对性的建议。</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>感谢您的反馈！</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>最近 90 天</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>最近 14 天</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>帮助教练了解您的目标</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>设置背景信息</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>当教练了解您想要实现的目标时，报告会更有用。是否现在设置背景信息？

例如：您的目标、工作环境、想要屏蔽或限制的内容。</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>主密码</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>监督伙伴管理已锁定。</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>不到 1 小时后生效</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>%n 小时后生效</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - 停止所有计划即可立即生效</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>监督伙伴</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>添加可信赖的伙伴，当您尝试停止或修改计划时，他们可以收到解锁码。伙伴确认后，只有他们本人可以将自己移除。</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>注意：在计划运行期间添加的伙伴需要 24 小时后才会生效。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>监督伙伴管理已锁定。</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>添加监督伙伴</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>伙伴电子邮件</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>姓名（可选）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>解锁监督伙伴</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>锁定监督伙伴</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>停止所有计划以解锁</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>由于您的计划正在运行，该伙伴确认后需要等待 24 小时才会生效。</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>该伙伴确认后将立即生效。</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>已移除伙伴。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>在停止所有计划之前，您将无法添加或移除监督伙伴。

确定吗？</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>已向 %1 发送邀请。请让对方查收电子邮件并点击确认链接。</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>添加伙伴失败：%1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>选择类型</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>已达上限</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>为安全起见，每次最多添加 %1 个条目。</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>启用 AI 专注教练</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>是，启用</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>根据您的真实活动数据，获取一份由 AI 生成的个性化数字习惯报告。</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>您的 AI 教练将：
• 准确显示您每天的屏幕时间花在哪里
• 发现您可能没注意到的模式 - 熬夜、过度工作、频繁切换任务
• 分析您的休息习惯，标记长时间连续使用
• 评估您的 Zelmora 计划 - 您的限制是否有效，还是被绕过了？
• 推荐具体的计划，帮您找回失去的时间</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>请先登录以使用 AI 教练。</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>这需要收集匿名使用数据。您的数据存储在一个随机令牌下，无法追溯到您本人。您可以随时在设置中禁用此功能或删除您的数据。</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>从匿名化代理收到空令牌</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>上传失败，且没有缓存的令牌。请重试。</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>请求失败。请重试。</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>无法获取匿名令牌</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>无效的操作索引</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>操作没有计划名称</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>教练报告需要您同意共享匿名数据。请在教练设置中开启共享以请求报告。</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>已达到每日上限（每天 %1 份报告）。请明天再试。</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>正在分析您的活动数据... 这可能需要几分钟，但值得等待！</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>服务器返回了意外的响应</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>报告生成超时。请重试。</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>仍在生成您的报告...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>快好了... 正在收尾！</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>与服务器的连接已断开。请重试。</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>报告生成失败。请重试。</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>此报告无法提供反馈。</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>“%1”对于白名单来说范围太广：它几乎会允许所有内容。</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>“%1”已在此列表中。</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>未添加对象</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>快速添加到黑名单</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>快速添加到白名单</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>输入对象值</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>添加可执行文件</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>添加进程名称</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>输入进程名称</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>添加窗口标题</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>输入窗口标题</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>添加应用程序名称</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>输入应用程序名称</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>正在运行的进程</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>打开的窗口</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>自行添加</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>应用程序名称</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>进程名称</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>进程路径</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>窗口类</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>在此输入应用（每行一个）。提示：使用 </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> 助手了解应输入的内容（参见帮助）</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1部分应用</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1所有应用</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>强制结束</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>可执行文件</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>进程名称</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>输入进程名称</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>输入窗口标题</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>应用程序名称</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>输入应用程序名称</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>已向 1 位伙伴发送请求。</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>已向 %n 位伙伴发送请求。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 位伙伴仍处于 24 小时生效等待期。</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n 位伙伴仍处于 24 小时生效等待期。</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>他们可以通过电子邮件批准，或者将下方的代码告诉您。</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>已延迟批准 - 更改将于 %1 生效</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>请求被拒绝</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>代码不正确，或此请求已处理。</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 批准了您的请求。</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>您的请求已获批准。</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 拒绝了您的请求。</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>您的请求被拒绝。</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>请求被拒绝：%1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>请求伙伴批准</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>请准确输入以下 %1 个字符：</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>请输入以下 %1 个字符：</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>输入密码：</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>密码请求</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>请等待对方批准，或输入对方提供的代码：</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>请求已发送</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>在此输入</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>在设置中添加监督伙伴</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>密码错误次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密码不正确</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>无法发送请求：%1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>需要伙伴批准</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>请等待对方批准，或输入对方提供的代码。</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>请求伙伴批准</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>或输入伙伴提供的代码：</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>在此输入代码</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>发送请求失败：%1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>在设置中添加监督伙伴可以更快获得回应。</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>您的停止请求已获批准。所选计划已停止。</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>请求已批准</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>代码已接受。所选计划已停止。</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>您的请求被拒绝。

原因：%1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>您的请求被拒绝。</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>请求被拒绝</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>移除休息</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>添加休息</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>休息 %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>鼠标悬停时强制激活浏览器</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>当您将鼠标移到任何浏览器窗口上时，该窗口将置于最前。可改善网址检测。</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>始终通过标题检测热门网站</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>对于非常热门的网站，始终通过标题检测。（推荐）</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>无法获取网址时通过标题检测常用网站</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>对于常用网站，在浏览器未返回网址时通过标题检测。</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>缓存最近的网站标题/网址</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>缓存最近访问的网站标题/网址。可改善网址检测。</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>屏蔽所有网站时包括空白网址</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>如果正在屏蔽所有网站且无法获取网址，仍然屏蔽该网站。</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>网站屏蔽失败时屏蔽浏览器 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>如果浏览器未按指令关闭网站，则屏蔽浏览器。请谨慎使用！可能导致工作丢失。</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>无法获取网址时重新加载浏览器标签页 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>如果浏览器未返回网址，则重新加载标签页。比屏蔽浏览器更安全，但仍请谨慎使用！可能导致工作丢失。</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>无法获取网址时屏蔽浏览器 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>如果浏览器未返回网址，则屏蔽浏览器。请谨慎使用！可能导致工作丢失。</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>未安装扩展时屏蔽浏览器 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>如果扩展未安装或未启用，则屏蔽浏览器。请谨慎使用！可能导致工作丢失。</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>未授予辅助功能权限时屏蔽浏览器 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>当辅助功能权限被撤销时屏蔽所有浏览器。在系统设置中重新启用权限之前，浏览器将一直被屏蔽。</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>浏览器被重命名时屏蔽 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>如果浏览器窗口被重命名，则屏蔽该窗口。请谨慎使用！可能导致工作丢失。</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>屏蔽额外的浏览器窗口 &lt;i&gt;（注意！）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>一次只允许使用一个浏览器窗口。同一浏览器进程的其他窗口将被关闭。请谨慎使用！可能导致工作丢失。</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>浏览器扩展</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>点击安装：</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>安装我们的 Chrome 浏览器扩展。</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>安装我们的 Firefox 浏览器扩展。</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>没有扩展时，“活动”会将浏览器的时间计入其窗口标题所指的网站，否则计入浏览器本身。安装扩展后，每个页面都会计入其自身的地址。</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>此计划将屏蔽整个互联网！</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>此计划启动后将屏蔽所有社交媒体网站 1 小时。</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>此计划每小时允许浏览 5 分钟新闻。</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>此计划帮助您改掉频繁查看电子邮件的习惯。</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>使用此计划，以番茄工作法在短时段内专注工作！</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>此计划全天候屏蔽所有成人网站。</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>此计划将屏蔽所有 Steam 游戏</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>此计划每晚 21:00 起阻止您使用电脑。</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>此计划每工作 1 小时给您 5 分钟休息。</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>更改计划类型</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>更改计时模式</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1，但无法保存更改：无法写入 settings.ini。</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>未指定计划名称</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>未找到计划：%1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time 仅支持快速计时器计划（计划“%1”的类型为 %2）。</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart 仅支持快速计时器计划（计划“%1”的类型为 %2）。请改用 --start/--stop。</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>时间不能超过 %1 分钟。</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>无法启动计划“%1”</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>计划“%1”已启动</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>计划“%1”已处于活动状态</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>计划“%1”已停止</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>无法停止计划“%1”：该计划启用了强制保护，在到期前无法以任何方式停止。</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>无法停止计划“%1”：该计划启用了随机字符保护，无法通过命令行停止。</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>计划“%1”的密码不正确。</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>无法停止计划“%1”</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>计划“%1”已停止</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>时间必须大于当前剩余时间（%1:%2）。</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>计划“%1”已延长（%2 分钟）</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>计划“%1”受密码保护。请使用：%2 --stop "%1" --password "您的密码"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>计划“%1”的密码错误次数过多。请在 %2 秒后重试。</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>云端未及时响应。</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>云账户尚未设置。</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>您必须先登录。</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>监督伙伴需要您拥有自己的账户。请登录。</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>工作时长</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>休息时长</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>时间限制</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>准备时间</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>暂停次数上限</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>最短暂停延迟</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>跳过休息次数上限</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>活动保护</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>暂停保护</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>跳过休息保护</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>屏蔽类型</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>规则类型</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>时间表</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>已屏蔽的网站</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>已屏蔽的应用</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>时间表：%1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>新建计划：“%1”</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>状态：已禁用（审核后可启用）</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>时间表：</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>保护：随机（默认）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>第一份报告</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>自 %2 以来 ↓ %1%（%3 小时/天 → %4 小时/天）</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>自 %1 以来无变化（%2 小时/天）</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>自 %2 以来 ↑ %1%（%3 小时/天 → %4 小时/天）</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>上一份报告</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | 与 %2 相比 ↓ %1%</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | 与 %2 相比 ↑ %1%</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | 期间内共 %1 份报告</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>%1 使用</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>生成于 %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>专注工作</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>在工作时间屏蔽干扰</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>限制社交媒体</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>限制社交媒体的使用时间</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>屏蔽成人内容</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>屏蔽成人和 NSFW 内容</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>屏幕休息</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>定期离开屏幕休息</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>数字排毒</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>屏蔽所有干扰，深度专注</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>限制游戏</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>限制玩游戏的时间</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>自定义屏蔽</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>设置过程中添加的自定义网站</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>全面锁定</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>屏幕休息</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>温和提醒</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>严格但灵活</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>始终开启（全天候）</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>工作日 9-5 点</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>自定义时间</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>按需</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>更新文件已被删除。请重新启动应用程序以进行更新。</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>下载的更新未通过验证，已被删除。</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>更新已被用户取消或身份验证失败。</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>助手</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>输入当前密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密码不正确</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>点击结束日期</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>点击开始日期</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>the calendar's month and year, as a date format</comment>
        <translation>yyyy年M月</translation>
    </message>
</context>
<context>
    <name>DeviceSync</name>
    <message>
        <source>All devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>仅此设备</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> （此设备）</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n 台设备</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>助手</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>%1 助手</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>应用程序名称：</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>进程名称：</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>进程路径：</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>窗口标题：</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>窗口类：</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>程序签名：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>文件夹位置：</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>活动：</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>应用程序名称</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt;（%n 个窗口）</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>活动：%1 分钟</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>空闲：%1 分钟</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>今日活动：%1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>需要伙伴批准</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>您的监督伙伴必须批准以下更改：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>您为什么要进行这些更改？</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>请求伙伴批准</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>批准码：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>取消请求</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>此安装未设置紧急停止码。</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>（点击任意位置关闭此消息）</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>是否要为以下计划增加时间：</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>准备好休息了吗？请为以下计划设置时间：</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>准备好专注了吗？请为以下计划设置时间：</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>%1前的延迟</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>正在安装...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>当前用户</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>选择 %1 是否随计算机启动</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>启用计划时不允许此更改。</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>主密码</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>访问 Zelmora 时需要输入的随机字符长度</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>重复密码</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>密码一致</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>密码不一致</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>随机字符</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>设置主密码后，%1 会在允许访问主界面之前要求输入密码。
（推荐用于企业或家长控制）</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>使用主密码时必须启用“启动时最小化”。</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>启用后，%1 将在启动时隐藏。您可以点击托盘图标来显示它。</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>字体缩放</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Choose the font size. All changes will be applied after application restart</source>
        <translation>选择字体大小。所有更改将在应用程序重启后生效</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>选择应用程序语言。所有更改将在应用程序重启后生效</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>启用后，%1 会将用户界面颜色改为更深的颜色，以减轻眼睛疲劳。</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>更新通道</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速版</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>仅推荐的更新</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>所有发布的更新</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>日志记录：开</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>打开更新日志</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>更新方式</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>每周开始日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>选择时间表、统计和每周重置所使用的一周起始日。</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>次日偏移小时数</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>选择从午夜起的偏移小时数，用于重置计划和统计（默认凌晨 4 点）。</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>每日备份设置</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>您的设置将备份到您的用户配置文件中的 Application DataZelmoraBackup</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>使用 24 小时制</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>是否使用 24 小时制。如果禁用，将尽可能使用上午/下午。</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>字体缩放的更改将在应用程序重启后生效。</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>应用程序语言的更改将在应用程序重启后生效</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>有可用更新：%1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>选择 %1 在有更新时提示您，还是自动安装更新。</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>选择要导入的计划</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>选择一个或多个要导入的计划。</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>标准计划</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>社区计划</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>抱歉，您已使用过该代码。</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>抱歉，代码无效或已过期。</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>旧版停止码（离线）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>您可以将停止请求码提供给 Zelmora 支持团队。请给我们留出审核请求的时间。如获批准，您将收到一个停止码。</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>停止请求码：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>停止码：</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>本小时剩余 %1</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>今天剩余 %1</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>本周剩余 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>这 %n 天内剩余 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>这 %n 周内剩余 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>这 %n 个月内剩余 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>本周期（%2）剩余 %1</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>此限制剩余 %1</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>本小时距目标还剩 %1</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>今天距目标还剩 %1</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>本周距目标还剩 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>这 %n 天内距目标还剩 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>这 %n 周内距目标还剩 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>这 %n 个月内距目标还剩 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>本周期（%2）距目标还剩 %1</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>距此目标还剩 %1</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>每天使用 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>每 %n 天使用 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>每 %n 周使用 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>每 %n 个月使用 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>每 %2 使用 %1</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>此限制共可使用 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>每 %n 天目标 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>每 %n 周目标 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>每 %n 个月目标 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>每 %2 目标 %1</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>此目标共 %1</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>本小时没有剩余时间</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>今天没有剩余时间</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>本周没有剩余时间</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>这 %n 天内没有剩余时间</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>这 %n 周内没有剩余时间</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>这 %n 个月内没有剩余时间</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>本周期（%1）没有剩余时间</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>此限制没有剩余时间</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>本小时目标已达成</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>今天目标已达成</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>本周目标已达成</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>这 %n 天内目标已达成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>这 %n 周内目标已达成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>这 %n 个月内目标已达成</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>本周期（%1）目标已达成</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>此目标已达成</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>输入列表名称</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>列表“%1”已存在</translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation>登录功能不可用。</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>状态：正常</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>登录身份：%1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>此对话框将自动关闭。</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>单点登录失败！</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Windows 用户名：%1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Windows 电子邮件：%1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>请将上述详细信息提供给您的&lt;b&gt;系统管理员&lt;/b&gt;以获取帮助。</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>点击“确定”关闭此对话框。</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>单点登录等待中</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>用户名：%1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>电子邮件：%1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>正在尝试连接...</translation>
    </message>
</context>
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
    <message>
        <source>There are no plans.</source>
        <translation>没有计划。</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 需与 %2 一起使用。</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>使用自动登录模式时无法注销！
当前登录身份：%1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>注销？</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>当前登录身份：%1
确定要注销吗？</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>AI 教练</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>助手</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsTab</name>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>General Notification Position</source>
        <translation>常规通知位置</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Zelmora 通知在屏幕上的位置</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>AI 教练通知位置</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>选择 AI 教练报告通知在屏幕上的显示位置</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>在计划开始/停止/暂停等时播放声音</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>屏蔽通知</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>在有内容被屏蔽时显示消息及原因</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>安静时段</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>在安静时段内静音通知声音</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>安静时段开始</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>安静时段结束</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>固定间隔：正常/低时间阈值</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>正常时间与低时间通知的分界点 (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>固定间隔通知频率（正常）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>高于阈值时通知出现的频率 (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>固定间隔通知频率（低）</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>低于阈值时通知出现的频率 (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>每日屏幕时间提醒</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>当每日屏幕时间超过阈值时显示通知</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>工作日阈值（小时）</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>工作日（周一至周五）屏幕时间达到此小时数后提醒</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>周末阈值（小时）</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>周末（周六至周日）屏幕时间达到此小时数后提醒</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>您想实现什么目标？</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>应该有多严格？</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>何时进行屏蔽？</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>准备就绪！</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>欢迎使用 %1 - 让我们为您完成设置</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>请至少选择一个目标</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>跳过设置</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>创建计划</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>伙伴解除（必需）</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>伙伴解除</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>允许监督伙伴解除此保护</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>请求伙伴批准</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>请准确输入以下 %1 个字符：</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>请输入以下 %1 个字符：</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>输入密码：</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>请求已发送</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>请等待对方批准，或输入对方提供的代码：</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>在此输入</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>暂停时长：</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>添加监督伙伴</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>此计划已有一个待处理的请求。创建新请求将取消现有请求。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>暂停计划“%1”</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>编辑计划“%1”的白名单</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>编辑计划“%1”</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>停止计划“%1”</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>密码错误次数过多。请在 %1 秒后重试。</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>密码不正确</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>字符不匹配。</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>无法发送请求：%1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>等待批准</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>请求已批准</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>请求被拒绝</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>代码已接受。</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>此计划有等待监督伙伴批准的更改。</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>输入伙伴提供的代码，或等待对方批准：</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>在此输入代码</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>取消请求</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> （副本）</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>您的计划启用了强制保护。请让您的监督伙伴批准跳过此次休息。</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>您的计划启用了强制保护。请让您的监督伙伴批准推迟此次休息。</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>您的计划启用了强制保护。请让您的监督伙伴批准停止此计划。</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>跳过休息</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>延长时间</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>停止计划</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>请求停止码</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>推迟还是跳过？</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>跳过？</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>推迟？</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>您要推迟还是跳过此次休息？</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>您要跳过此次休息吗？</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>您要推迟此次休息吗？</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>设置推迟时长</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>设置推迟时长：</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>停止计划？</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>确定要停止此计划吗？这将完全禁用该计划。</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>此计划已有一个待处理的请求。创建新请求将取消现有请求。</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>等待用户</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>休息一下吧！</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>您可以在 %1后继续工作。</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>%1后可跳过</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>（触碰鼠标以继续）</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>确认操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>计划信息</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>在此输入计划名称</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>已存在同名计划</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>当计划已启用且您有监督伙伴时，无法更改计划名称。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>在此输入描述</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>状态变化</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>时间目标使用情况</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>时间限制使用情况</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>即将结束</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>固定间隔</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>显示计时器</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>空闲超时</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>同步到设备：</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>惩罚我！（网站）</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>多次触发屏蔽后，您将被惩罚断网（使用您的应用屏蔽方式）。注意！您可能会丢失工作！</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>惩罚我！（应用程序）</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>多次触发屏蔽后，您将被惩罚无法使用应用（使用您的应用屏蔽方式）。注意！您可能会丢失工作！</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>屏蔽次数</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>再犯判定时段 (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>惩罚时长 (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>屏幕时间提醒</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>您今天已使用屏幕 %1 小时 %2 分钟。</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>番茄钟将在 30 秒后结束</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>时段将在 %1后结束。</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>时段将在 30 秒后结束。</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>休息将在 1 分钟后开始。</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>休息将在 5 分钟后开始。</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>剩余使用时间 5 分钟</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>剩余使用时间 1 分钟</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>剩余使用时间 30 秒</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>剩余使用时间 10 秒</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>距目标还剩 5 分钟</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>目标已开始！</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>目标已达成！</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>启动已开始
允许使用 %1</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>启动已结束
休息 %1</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>休息已结束</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>时间限制已重置为 %1</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>时间目标已重置为 %1</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>重置暂停/启动配额</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>30 秒后开始</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>5 分钟后开始</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>暂停将在 %1 秒后结束。</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>由于无法获取网址，浏览器已被屏蔽。请停止计划并安装我们的扩展！</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>剪贴板命令受保护</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>操作受 %1 保护！</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>启用任何计划时，%1 均被屏蔽！</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>任何计划运行期间不允许更改日期和时间！</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>任何计划运行期间，%1 均被屏蔽！</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>正在编辑另一个计划时无法编辑此计划。</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>无法编辑计划</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>由于网站屏蔽失败，浏览器已被屏蔽。</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>已结束进程</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>剩余惩罚时间 %1</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>惩罚已生效</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>屏蔽尝试 %1 / %2</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>已清空剪贴板</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>您的计划数量已达上限！</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>强制</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>名为“%1”的计划已存在。请在关闭前重命名该计划。</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>名为“%1”的计划已存在。请在保存前重命名该计划。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>这些更改需要监督伙伴批准后才能应用。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>您已选择屏蔽所有应用程序，但您的白名单中没有任何应用程序。确定要屏蔽所有应用程序吗？</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>计划正在编辑时无法更改其状态！</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>未选择时间表的计划无法启动！</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>未选择类型的计划无法启动！</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>计划处于强制模式的预启动阶段，无法停止。计划将在 %1后开始。</translation>
    </message>
    <message>
        <source>active</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>待命中</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>休息中</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>计划在%1时受强制保护，无法停止。</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>无法启动没有结束时间的强制计划！</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1小时%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>再次推迟</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>再次暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>重置时间</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>重置启动次数</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>重置休息</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>延长时间</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>立即休息</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>跳过时间</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>跳过延迟</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>添加网站到%1</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>添加应用到%1</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>添加网站到白名单</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>添加应用到白名单</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>隐藏计时器</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>显示计时器</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>请求停止码</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>提交到计划库</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>启用计划时，不允许编辑对象列表较大的计划。</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>当您有监督伙伴时，无法重命名已启用的计划。请先停止该计划再重命名。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>确定要删除此计划吗？</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>提交前请为计划设置描述。</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>这会将您的计划提交到 Zelmora 计划库。如获批准，它将向 Zelmora 社区开放。确定吗？</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>计划已成功提交到计划库。感谢您的贡献！</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>无法将计划提交到计划库。</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>屏蔽计算机</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>计划操作</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>编辑计划</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>为计划命名</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>已存在同名计划</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     名称</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>时间表</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>设置跳过时长</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>跳过时长：</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>使用 %1，休息 %2</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>没有剩余时间</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>目标已达成</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>保持专注</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>未设置规则</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>已用完所有启动次数（%1）</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>休息 %1</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>休息剩余 %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>距空闲重置还有 %1</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%2后休息 %1</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>（每 %1）</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>每 %2 休息 %1</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>（已使用 %1）</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>推迟剩余 %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>暂停剩余 %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>距延迟停止还有 %1</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>等待用户</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>未选择时间表</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
（计划未启用）</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>距%2开始还有 %1</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>距休息结束还有 %1</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>距%2结束还有 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>开始延迟 %1</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>短休息 %1</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>长休息 %1</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>全天生效</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>直到 %1</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>距时间间隔结束还有 %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>本时段剩余 %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>未设置时间表</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>已于 %1 过期</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>计划结束于 %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>今天没有时段</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>距下一时段还有 %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>第 %1 天，共 %2 天</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>未设置密码</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>已设置运行时密码</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>运行时延迟 %1</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>已设置待命时密码</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>待命时延迟 %1</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>已启用强制模式</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>已启用推迟 %1</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>已启用暂停 %1</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>已启用推迟休息</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>已启用暂停</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>已分配的计划</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>管理您的计划</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>添加计划</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>计划库</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ 已订阅更新</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ 订阅更新</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ 您已取消订阅。</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ 偏好已更新！</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ 订阅成功！感谢您持续关注。</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>获取最新动态 - 产品更新、技巧和博客文章</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>选择您希望接收的内容：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>产品更新（新功能和版本发布）</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>博客文章和技巧</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>Beta 测试（抢先体验新功能）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>您还没有任何计划。

点击“快速设置”，一分钟内即可开始，
或点击“添加计划”从头创建。</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>删除计划</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>取消勾选您想保留的计划：</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>启动次数不限</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>%n 次启动</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>休息前可使用 %1</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>已启动 %1/不限次</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>已启动 %1/%n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>已设目标 %1</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>已设限制 %1</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>休息剩余 %1
下一个：番茄钟 %2/%3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>专注剩余 %1（之后休息 %2）
番茄钟 %3/%4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>距结束还有 %1
番茄钟 %2/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%n 个 %1 番茄钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>每组 %n 个番茄钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>距开始时间还有 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>明天 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>运行时保护：%n 个随机字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>待命时保护：%n 个随机字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>已使用推迟 %1/%n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>已使用暂停 %1/%n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>计划运行期间您将无法停止它。请确保您清楚自己在做什么</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>计划待命期间您将无法停止它。请在上一页设置结束日期。</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>您将无法跳过休息屏幕。请确保您清楚自己在做什么</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>运行时保护</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>运行时停止计划的验证方式</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>运行时停止延迟 (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>开始前应用运行时保护 (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>待命期间，在计划开始前的预启动阶段使用运行时保护</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>待命时保护</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>待命时停止计划的验证方式</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>待命时停止延迟 (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>计划实际停止前的等待时间</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>跳过休息</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>跳过休息屏幕的验证方式</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>跳过次数上限（每天）</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>每天允许跳过休息的最大次数</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>推迟休息</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>推迟休息屏幕的验证方式</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>暂停计划的验证方式</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>推迟休息次数上限（每天）</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>暂停次数上限（每天）</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>每天推迟休息的最大次数</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>每天允许暂停的最大次数</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>推迟休息时长 (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>暂停时长 (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>每次推迟休息的最长时间</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>每次暂停的最长时间</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>添加到白名单</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>计划启用时添加网站或应用的验证方式</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>编辑保护</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>在任何状态下编辑计划或在停止时删除计划的验证方式</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>未保护</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>随机字符</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>已设置密码</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>随机字符</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>自定义密码</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>完全准确</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>如果输错，您将不得不重新开始！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>限制列表</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>目标列表</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>时间限制</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>启动限制</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>屏幕休息</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目标</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>（包含 %1）</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>（以 %1 开头）</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>（以 %1 结尾）</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>通配符/正则表达式</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 匹配 %2</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>short seconds</comment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <comment>time duration</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>short minutes</comment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 mins</source>
        <comment>time duration</comment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1天</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 分钟 </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 分钟 </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 小时 </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 小时 </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 天 </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 天 </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 周 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>已复制到剪贴板！</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> （副本）</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> （副本 %1）</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>开始工作！</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>计划已开始</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>计划已完成。干得好！</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>计划已停止</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>计划已过期</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>该休息了</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>计划待命中</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>等待用户</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>等待活动</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>计划已暂停</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>休息时间</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>计划已更新</translation>
    </message>
</context>
<context>
    <name>QuickDurationEditor</name>
    <message>
        <source>+%1m</source>
        <translation>+%1 分钟</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>开始前延迟</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>%1后屏幕休息</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>停止时重新显示</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>专注时段时长</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>时段时长</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>您设置的时间段不能短于上一个时间段：%1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>不允许关闭 %1。</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>%1 仍在加载，无法关闭。</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>除非禁用所有计划，否则无法关闭 %1。</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>计划类型（屏幕休息）</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>休息时长 (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>您想休息多长时间？</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>休息间隔 (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>使用计算机/干扰内容达到此时长后将开始休息。</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>最短休息时间 (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>经过此时间后才能跳过。设为 0 表示无最短时间。</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>计划类型（保持专注）</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>此计划会在启用期间屏蔽您选择的应用/网站。</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>计划类型（培养习惯）</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>限制您所选应用/网站的启动（使用）次数。</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>每天最大启动次数</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>每天可以使用（启动）这些网站/应用的次数。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>每次启动的最长时间 (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>每次可以使用这些网站/应用的时长。</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>启动闲置超时 (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>如果您未使用这些网站/应用，启动将在此时间后自动结束。</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>启动后的最短休息时间 (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>再次使用这些网站/应用前需要等待的时长。</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>选择计划类型</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>保持专注</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>时间限制</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>培养习惯</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>屏幕休息</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>屏蔽对计算机的所有访问。非常适合下班后或睡觉时强制休息。</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>完全屏蔽所选网站或应用程序，实现纯粹、不受打扰的专注。</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>为使用计算机设置“时间预算”，例如每天 4 小时。</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>为分散注意力的网站或应用程序设置“时间预算”，例如每小时 15 分钟。</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>通过限制每天启动特定网站或应用程序的次数，培养有意识的习惯。</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>通过强制定期离开计算机休息来恢复精力，避免倦怠和眼睛疲劳。</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>限制计算机</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>屏蔽计算机</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>限制整台计算机，而不仅是特定应用/网站。</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>屏蔽整台计算机，而不仅是特定应用/网站。</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>计划类型（时间目标）</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>计划类型（时间限制）</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>设置计时模式（多日计划）</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>计划将遵循下方的时间表。第 1 天是计划开始的那一天。</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天数：</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>返回天数</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>设置时间表</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>快速选择</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>反向选择</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>单数日</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>双数日</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>选择非空日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>自定义序列</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>生效序列：</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>跳过序列：</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>快速计时器</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>运行一个定时专注时段。非常适合冲刺式工作，可选择开始延迟、自动屏幕休息和定时开始。</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>每周时间表</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>让专注自动进行。创建每周重复的时间表，养成习惯，自动安排高效时间。</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>番茄钟</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>以结构化的冲刺方式工作，并安排休息。这种流行的方法有助于保持充沛精力并防止倦怠。</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>多日计划</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>设计一个每天都有独特时间表的多日方案。非常适合特定项目、挑战或数字排毒。</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>设置计时模式</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>设置计时模式（番茄钟）</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>专注工作一段时间，然后休息，如此循环。</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>番茄钟数量</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>番茄钟的总数。</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>番茄钟时长</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>每个番茄钟的时长。(hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>短休息时长</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>每次短休息的时长。(hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>每组番茄钟数</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>完成一组后，您将获得一次较长的休息。此值应小于番茄钟数量才会生效。</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>长休息时长</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>每组结束后的休息时长 (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>等待用户</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>休息期间黑屏</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>计算机睡眠/关机时继续倒计时</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>设置计时模式（每周时间表）</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>设置计时模式（每周时间表）- %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>使用预定义的时间表，让您的计划自动运行。</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>选择一天或多天来设置其时间表。</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>已设置时间表的日期以蓝色阴影显示。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>办公时间</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>每天自动启用计划</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>返回天数</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>设置时间表</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>结束日期：%1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>设置结束日期</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>此操作将清除所有现有的时间段数据。确定要继续吗？</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>设置计时模式（快速计时器）</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>计划启动后将运行指定的时长。</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>%1前的延迟</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>%1后屏幕休息</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>显示计划开始对话框</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>停止时重新显示</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>计算机睡眠/关机时继续倒计时</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>专注时段时长</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>时段时长</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>始终开启（全天候）</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>计划每天全天生效</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>工作日上午 9 点 - 下午 5 点</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>在周一至周五的常规工作时间内生效</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>自定义时间</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>设置您自己的时间表</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>按需</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>随时手动开始和停止计划</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>选择计划应何时生效。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>所有计划创建后均为禁用状态。准备好后，请在“计划”选项卡中启用它们。</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>定时开始</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>一</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>二</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>三</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>四</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>五</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation>六</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>监督</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>Zelmora 可能需要重新启动才能应用此更改。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>温和提醒</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>每天 1 小时的时间限制。无密码保护。可轻松暂停或停止。</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>严格但灵活</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>每天 30 分钟的时间限制。随机密码保护。暂停次数有限。</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>全面锁定</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>完全屏蔽，并使用强密码保护。不可暂停，无法绕过。</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>选择您的计划执行屏蔽的严格程度。</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>您以后可以随时为每个计划单独调整这些设置。</translation>
    </message>
</context>
<context>
    <name>ShortHumanizer</name>
    <message>
        <source> years</source>
        <translation> 年</translation>
    </message>
    <message>
        <source> months</source>
        <translation> 个月</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> 周</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>m</source>
        <translation>分</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
</context>
<context>
    <name>StatisticsChartPanel</name>
    <message>
        <source>On-Screen Time</source>
        <translation>屏幕显示时间</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>启动次数</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>活动时间</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>首次活动：%1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>最后活动：%1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>活动：%1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>屏幕显示：%1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>启动次数：%1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>每日总计</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Cannot clear item while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>启用“保护统计数据”时无法清除项目！（设置-&gt;系统）</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>移除项目</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>活动时间</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>屏幕显示时间</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>启动次数</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>启用“保护统计数据”时无法清除历史记录！（设置-&gt;系统）</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>确认操作</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>清除所有历史记录？</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>隐藏浏览器</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>请为您的停止请求提供原因。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>您的支持停止请求已被禁用！</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>请求停止码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>请尝试登录以访问您的监督伙伴。</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>您已有一个待处理的请求。请等待支持团队回复。</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>请求已发送至 Zelmora 支持团队。获批后计划将自动停止，您也可以在下方输入代码。</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>登录可能有助于解决此问题。</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>已延迟批准 - 计划将于 %1 停止</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>选择要申请停止码的计划：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>您的伙伴或 Zelmora 可能需要一个理由才能批准您的请求</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>请求伙伴批准</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>向 Zelmora 请求</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora 不提供全天候支持。建议您设置一位监督伙伴，以便更快获得回应。</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>您的电子邮件（以便我们回复）：</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>发送请求</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>停止码：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>旧版停止码（离线）</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>添加监督伙伴</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>请求已批准</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>代码已接受。您的请求已获批准。</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>请求被拒绝</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>您为一个或多个所选计划提交的请求仍在等待处理。创建新请求将取消现有请求。</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>待处理的请求</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>将创建 %n 个计划。打开开关即可立即启用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>时间表：</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>始终开启（全天候）</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>工作日 9-5 点</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>按需</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n 个目标</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>同步到设备</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>正在加载设备...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>新设备</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>至少需要一台设备</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>计划必须至少在一台设备上生效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>从此设备中移除？</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>点击“完成”后，此计划将从此设备中移除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>文件夹同步（旧版）</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>在设备之间同步计划和设置。</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>启用任何计划时无法禁用同步！</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>In</source>
        <translation>传入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>传出</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> （使用内部时钟时无需此项）</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>保护 %1 进程</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>如果 %1 进程被任务管理器或活动监视器等工具结束，则重新启动它</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>保护 %1 配置</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>此选项将启用对 %1 配置文件的保护</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>激进模式</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>激进模式能更快地检测网站和应用，但会消耗更多 CPU 和电量。（不推荐大多数人使用）</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>屏蔽活动监视器</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>屏蔽任务管理器</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>完全屏蔽任务管理器或活动监视器及已知的类似工具</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>屏蔽终端 / iTerm</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>屏蔽命令提示符</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>屏蔽命令提示符/终端以防作弊</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>禁用命令提示符/脚本</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>在整个系统范围内禁用命令提示符/脚本。如果您是开发人员，请勿启用。</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>保护终端命令</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>监视终端窗口，如检测到受保护的关键词则将其关闭。</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>保护 %1 目录</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>阻止用户在资源管理器/访达中查看 %1 的安装/设置目录</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>保护统计数据</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>防止统计数据被清除或禁用。只有在所有计划都停止时才能禁用此设置本身。</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>使用内部时钟并从互联网获取时间</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>启用此选项后，%1 将使用自己的内部时钟并通过互联网校验时间。如果您更改了计算机的时区，则需要停止所有计划，%1 才会接受该更改。</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>屏蔽日期与时间偏好设置</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>屏蔽日期和时间更改</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>屏蔽您计算机上的日期和时间设置</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>屏蔽 W10/W11 电脑设置</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>屏蔽“用户与群组”/“安全性与隐私”偏好设置</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>防止进程被挂起</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>此选项将防止 %1 进程处于挂起状态（仅在需要时启用）</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>屏蔽第三方卸载程序</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>此选项将阻止运行某些第三方卸载程序。</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>保护 PowerShell 历史记录</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>此选项将保护 PowerShell 历史记录。</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>保护访客账户</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>此选项将保护 macOS 访客账户。</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>防范启动项清理工具</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>即使被启动项清理工具禁用，此选项也会让 %1 保持随计算机启动（仅在需要时启用）</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>检查非活动应用窗口</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>允许 %1 屏蔽已打开但当前未激活的应用窗口。（推荐）</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>检查后台应用进程</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>允许 %1 屏蔽在后台运行的应用进程。需要更多 CPU。</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>检查额外的浏览器窗口</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>允许 %1 在浏览器可见时屏蔽网站，即使浏览器不一定处于焦点。</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>检查最小化的浏览器窗口</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>允许 %1 在浏览器最小化或被其他全屏应用遮挡时屏蔽网站。（通常不推荐）</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>记录应用使用情况（本地）</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>启用应用程序使用情况统计。注意：这些数据仅存储在您的计算机本地，我们无法查看！</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>记录网站使用情况（本地）</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>启用网站使用情况统计。注意：这些数据仅存储在您的计算机本地，我们无法查看！</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>在统计中包含后台应用/浏览器</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>跟踪已打开但不一定处于焦点的应用程序和网站。由于系统限制，在 macOS 上可能不是 100% 准确。</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>在统计中包含无痕浏览器</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>跟踪无痕浏览器窗口。</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>防止卸载</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>如果您尝试卸载 %1，将看到不允许卸载的提示。只有在没有启用任何计划时才能关闭此项。</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>防止安装/更新（不推荐）</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>在启用任何计划时阻止安装 %1 更新（不推荐，因为您的版本可能会过时）。</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>防止切换用户</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>启用计划时禁用 Windows 的“切换用户”功能。</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>防止注销</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>在其他应用关闭或所有计划停止之前，阻止注销 Windows。同时防止在 %1 启动前使用任务管理器。</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>保护剪贴板</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>防止剪贴板中包含被屏蔽的网站及其他不允许的命令。网站保护适用于“保持专注”计划或时间限制已用完时。</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>显示“删除”应用屏蔽方式 &lt;i&gt;（高级用户）&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>显示应用程序的“删除”屏蔽方式。仅适用于高级用户。</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>按需显示计时器窗口（例如正在使用时间限制或启动进行中时）。</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>仅在正在使用时间时显示时间限制计划的计时器窗口。</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>最大计划数量</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>启用计划导入和导出</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>允许将计划导入和导出为 .ZMP 文件。</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>AI 专注教练和匿名数据收集</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>共享匿名化的使用数据，以启用 AI 指导和个性化推荐。您的数据存储在一个无法追溯到您账户的匿名令牌下。</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>自动 AI 教练报告</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>自动生成 AI 教练报告，并在完成时通知您</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>删除我的数据</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>从我们的服务器上永久删除您所有的匿名使用数据</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>已重置同意状态。打开 AI 教练时将再次显示对话框。</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>已重置上传状态。下次上传将包含所有历史数据。</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>您的删除请求已被接受。您的匿名数据将很快从我们的服务器上永久删除。</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>活动数据已成功上传。</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>上传失败。请检查您的互联网连接，然后重试。</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>删除匿名数据</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>这将从我们的服务器上永久删除您所有的匿名使用数据。是否继续？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>匿名数据</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>删除数据失败：%1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>（进程不在白名单中）</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>进程名称</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>进程路径</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>应用名称</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>（应用不在白名单中）</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>应用签名</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>窗口类</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>（类不在白名单中）</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>（窗口不在白名单中）</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> 路径不在白名单中</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>文件夹位置</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>（网站不在白名单中）</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>完全匹配</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>开头为</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>结尾为</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
</context>
<context>
    <name>TargetListsFrame</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>添加列表</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>追加+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>移除列表？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>确定要移除此列表吗？</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>排除列表</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>编辑列表</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>加载列表</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>卸载列表</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>另存为列表</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>屏蔽方式 </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>选择要屏蔽的类别。这些是根据您的目标推荐的。</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>社交媒体</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>即时通讯</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>视频和流媒体</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>成人内容</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>通过标题检测屏蔽成人和 NSFW 网站</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>自定义网站（可选）</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>添加额外的网址，用逗号或换行分隔</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>选择主题</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>您以后可以在设置中更改</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>为您选择的应用/网站设置时间目标。进度将在每个时间间隔结束时重置。</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>为您选择的应用/网站设置时间限制。允许的时间将在每个时间间隔结束时重置。</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>时间目标</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>允许时间</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>每小时/分钟</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月</translation>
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
        <translation>上午</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>下午</translation>
    </message>
</context>
<context>
    <name>TimerWindowControllerHelpers</name>
    <message>
        <source>Active all day</source>
        <translation>全天生效</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>直到 %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>距空闲重置还有 %1</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%2后休息 %1</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>保持专注</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>未设置规则</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>推迟剩余 %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>暂停剩余 %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>距延迟停止还有 %1</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>距%2开始还有 %1</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>距%2结束还有 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>开始延迟 %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>本时段剩余 %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>未设置时间表</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>距下一时段还有 %1</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>没有更多时段</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>今天没有时段</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>等待用户</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>未选择时间表</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>已用完所有启动次数（%1）</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>休息剩余 %1</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>距休息还有 %1</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>休息剩余 %1
下一个：番茄钟 %2/%3</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>专注剩余 %1（之后休息 %2）
番茄钟 %3/%4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>距结束还有 %1
番茄钟 %2/%3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>今天 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>明天 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>计划结束于 %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>第 %1 天，共 %2 天</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>输入另一个</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>已添加！</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>有可用更新！</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>版本 %1 已可安装。</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>跳过此版本</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>专注工作</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>在工作时间屏蔽干扰</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>限制社交媒体</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>限制社交媒体的使用时间</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>屏蔽成人内容</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>屏蔽成人和 NSFW 网站</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>屏幕休息</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>定期离开屏幕休息</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>数字排毒</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>屏蔽所有干扰，深度专注</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>限制游戏</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>限制在游戏平台上花费的时间</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>已屏蔽额外的浏览器窗口。</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>安装扩展</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>未找到扩展。浏览器将在 %1 秒后被屏蔽。</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>由于未找到扩展，浏览器已被屏蔽。请安装我们的扩展！</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>在启动期间被屏蔽！</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>在启用任何计划时被屏蔽！</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>最近访问的网站</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>自行添加</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>在此输入网站（每行一个）</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1部分网站</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1所有网站</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>添加网站</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>关闭标签页</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>打开新标签页</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>转到主页</translation>
    </message>
</context>
<context>
    <name>WebsitesTargetListsPage</name>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Enter website's URL</source>
        <translation>输入网站的网址</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>输入网站的标题</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>您的 AI 教练报告已就绪。点击查看。</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>AI 教练报告</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>活动历史记录已损坏。它已保存为 %1，并已开始一个新的空白历史记录。</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>活动历史记录已损坏</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>无法保存您的计划：无法写入 %1。磁盘是否已满？在 Zelmora 运行期间，更改会被保留，并在文件可以写入时立即保存。</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>请手动安装更新！</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>%1 设备同步</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>此功能需要一个所有计算机都能访问的共享文件夹。
我们建议您在 Dropbox / OneDrive / Google Drive 中新建一个文件夹，例如命名为“ZelmoraSync”。您也可以使用共享网络文件夹。</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>选择同步文件夹</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>启用任何计划时，无法启用与此位置的同步！</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>无法同步</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>将导入同步数据。</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>现有数据将覆盖您当前的计划和设置，且无法撤销。确定要继续吗？</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>设置已成功导出到同步位置</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>无法将设置导出到：
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>将计划导出为</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Zelmora 计划 (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>从以下位置导入计划</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>导入计划</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 中没有计划：文件为空。</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>无法从 %1 导入任何计划：文件已损坏或不是 Zelmora 计划文件。</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>%2 中有 %1 个计划无法读取：文件的该部分已损坏。其他计划已导入。</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>未找到计划“%1”</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>名为“%1”的计划已存在</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>“%1”受保护：请完成其保护验证以应用此更改</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>没有可应用的有效更改</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>不支持的操作类型：%1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>浏览器无法连接 Zelmora：浏览器通信通道无法监听（%1）。在重新启动 Zelmora 之前，只能通过窗口标题识别网站。</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>浏览器通信不可用</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>命令行无法连接 Zelmora：无法监听其套接字（%1）。在重新启动 Zelmora 之前，--list、--start 和 --stop 等命令将会失败。</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>命令行不可用</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>启用任何计划时无法启用此设置！</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>启用任何计划时无法禁用此设置！</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 不能为空。</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>密码字段不能为空。</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>无法登录。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>无法登录：%1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>欢迎使用</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>请在下方登录</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>保存我的登录信息</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>还没有账户？%1免费注册%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1重置密码%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>登录后，您的数据将被安全存储。有关详细信息，请参阅我们的%1隐私政策%2</translation>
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
        <translation>输入您的密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>再次输入：</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>不能设置空密码</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>密码不一致</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>筛选...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>应用程序名称</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>进程名称</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>进程路径</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>窗口类</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>程序签名</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>文件夹位置</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>完全匹配</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>开头为</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>结尾为</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
</context>
<context>
    <name>ZelmoraTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  至  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 仍在运行</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>此桌面没有系统托盘，因此关闭窗口只会将其最小化：%1 和您的计划会继续运行。您可以从任务栏或窗口列表中恢复窗口，或再次启动 %1。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>隐藏 Zelmora</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>您已成功登录。应用程序窗口现在将被隐藏。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>