<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AICoachChanges</name>
    <message>
        <source>Suggested Changes</source>
        <translation>変更の提案</translation>
    </message>
    <message>
        <source> (applied)</source>
        <translation> (適用済み)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>AICoachConfirmation</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Apply Change?</source>
        <translation>変更を適用しますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AICoachFeedback</name>
    <message>
        <source>Share your thoughts (optional)</source>
        <translation>ご意見をお聞かせください (任意)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Feedback is anonymous</source>
        <translation>フィードバックは匿名です</translation>
    </message>
    <message>
        <source>Tip: Update your context above to help the coach understand your goals better.</source>
        <translation>ヒント: 上のコンテキストを更新すると、コーチがあなたの目標をより理解しやすくなります。</translation>
    </message>
</context>
<context>
    <name>AICoachReport</name>
    <message>
        <source>AI Coach v%1</source>
        <translation>AI コーチ v%1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>AICoachWindow</name>
    <message>
        <source>Last 7 Days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>AI Focus Coach</source>
        <translation>AI フォーカスコーチ</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>適用済み: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Uploading data...</source>
        <translation>データをアップロード中...</translation>
    </message>
    <message>
        <source>Analysing...</source>
        <translation>分析中...</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>再生成</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>レポートを生成</translation>
    </message>
    <message>
        <source>▾ Edit context</source>
        <translation>▾ コンテキストを編集</translation>
    </message>
    <message>
        <source>▾ Add context</source>
        <translation>▾ コンテキストを追加</translation>
    </message>
    <message>
        <source>▸ Edit context</source>
        <translation>▸ コンテキストを編集</translation>
    </message>
    <message>
        <source>▸ Add context</source>
        <translation>▸ コンテキストを追加</translation>
    </message>
    <message>
        <source>e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre</source>
        <translation>例: 在宅勤務です。SNS の利用を減らすのが目標です。モニターを 2 台使っています... 個人用デバイスを別に記録するには次のように追加します: PERSONAL DEVICES: GymPC, MediaCentre</translation>
    </message>
    <message>
        <source>%1Advanced</source>
        <translation>%1詳細設定</translation>
    </message>
    <message>
        <source>Include Plans (recommended)</source>
        <translation>プランを含める (推奨)</translation>
    </message>
    <message>
        <source>Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.</source>
        <translation>Zelmora のプランをレポートに含めると、AI コーチがその効果を評価できます。最も実践的な分析を得るにはこれをお勧めします。</translation>
    </message>
    <message>
        <source>Hide app, website &amp; device names</source>
        <translation>アプリ、Web サイト、デバイスの名前を隠す</translation>
    </message>
    <message>
        <source>When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.</source>
        <translation>有効にすると、利用回数のみが共有され、アプリ、Web サイト、デバイスの具体的な名前はレポートに含まれません。プライバシーは高まりますが、レポートの詳細度は下がります。非推奨です。</translation>
    </message>
    <message>
        <source>%1 / %2 reports used today</source>
        <translation>本日のレポート使用数: %1 / %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>Context: %1</source>
        <translation>コンテキスト: %1</translation>
    </message>
    <message>
        <source>Uploading your activity data... Please wait.</source>
        <translation>アクティビティデータをアップロードしています... お待ちください。</translation>
    </message>
    <message>
        <source>Select a date range above and click Generate Report to get personalised focus coaching insights.</source>
        <translation>上で期間を選択し、[レポートを生成] をクリックすると、あなたに合わせた集中コーチングの分析が得られます。</translation>
    </message>
    <message>
        <source>Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.</source>
        <translation>ヒント: [コンテキストを追加] で目標や作業環境をコーチに伝えると、より的確なアドバイスが得られます。</translation>
    </message>
    <message>
        <source>Thanks for your feedback!</source>
        <translation>フィードバックをありがとうございます!</translation>
    </message>
    <message>
        <source>Last 90 Days</source>
        <translation>過去 90 日間</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>過去 14 日間</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Help the coach understand your goals</source>
        <translation>コーチに目標を伝えましょう</translation>
    </message>
    <message>
        <source>Set context</source>
        <translation>コンテキストを設定</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?

For example: your goals, work setup, what you want to block or limit.</source>
        <translation>コーチがあなたの目指すことを把握していると、レポートはより役立ちます。今すぐコンテキストを設定しますか?

例: 目標、作業環境、ブロックまたは制限したいもの。</translation>
    </message>
</context>
<context>
    <name>AccessPasswordWindow</name>
    <message>
        <source>Master Password</source>
        <translation>マスターパスワード</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AccountabilityPartners</name>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>見守りパートナーの管理はロックされています。</translation>
    </message>
</context>
<context>
    <name>AccountabilitySettingsTab</name>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Active in &lt; 1 hour</source>
        <translation>1 時間以内に有効</translation>
    </message>
    <message numerus="yes">
        <source>Active in %n hours</source>
        <translation>
            <numerusform>%n 時間後に有効</numerusform>
        </translation>
    </message>
    <message>
        <source> - stop all plans to activate immediately</source>
        <translation> - すぐに有効にするにはすべてのプランを停止してください</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>Accountability Partners</source>
        <translation>見守りパートナー</translation>
    </message>
    <message>
        <source>Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.</source>
        <translation>プランを停止または変更しようとしたときにロック解除コードを受け取れる、信頼できるパートナーを追加します。パートナーが承認すると、パートナー本人のみが自分を削除できます。</translation>
    </message>
    <message>
        <source>Note: Partners added while plans are running will have a 24-hour activation delay.</source>
        <translation>注: プランの実行中に追加したパートナーは、有効になるまで 24 時間の待機期間があります。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Accountability partner management is locked.</source>
        <translation>見守りパートナーの管理はロックされています。</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>見守りパートナーを追加</translation>
    </message>
    <message>
        <source>Partner email</source>
        <translation>パートナーのメールアドレス</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>名前 (任意)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Unlock Accountability Partners</source>
        <translation>見守りパートナーのロックを解除</translation>
    </message>
    <message>
        <source>Lock Accountability Partners</source>
        <translation>見守りパートナーをロック</translation>
    </message>
    <message>
        <source>Stop all plans to unlock</source>
        <translation>ロックを解除するにはすべてのプランを停止してください</translation>
    </message>
    <message>
        <source>Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.</source>
        <translation>現在プランが実行中のため、このパートナーは承認後 24 時間の待機期間を経て有効になります。</translation>
    </message>
    <message>
        <source>This partner will be active immediately after confirming.</source>
        <translation>このパートナーは承認後すぐに有効になります。</translation>
    </message>
    <message>
        <source>Partner removed.</source>
        <translation>パートナーを削除しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You won't be able to add or remove accountability partners until all your plans are stopped.

Are you sure?</source>
        <translation>すべてのプランを停止するまで、見守りパートナーの追加や削除はできなくなります。

よろしいですか?</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invitation sent to %1. Ask them to check their email and click the confirmation link.</source>
        <translation>%1 に招待を送信しました。メールを確認し、確認リンクをクリックするよう伝えてください。</translation>
    </message>
    <message>
        <source>Failed to add partner: %1</source>
        <translation>パートナーを追加できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>AddTargetFrame</name>
    <message>
        <source>Select Type</source>
        <translation>種類を選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Limit Reached</source>
        <translation>上限に達しました</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For safety, please add maximum %1 entries at a time.</source>
        <translation>安全のため、一度に追加できるのは最大 %1 件までです。</translation>
    </message>
</context>
<context>
    <name>AnonymousDataConsentDialog</name>
    <message>
        <source>Enable AI Focus Coach</source>
        <translation>AI フォーカスコーチを有効にする</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Yes, Enable</source>
        <translation>はい、有効にします</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Get a personalised AI-powered report on your digital habits, powered by your real activity data.</source>
        <translation>実際のアクティビティデータに基づき、あなたのデジタル習慣について AI によるパーソナルなレポートを作成します。</translation>
    </message>
    <message>
        <source>Your AI Coach will:
• Show exactly where your screen time goes each day
• Spot patterns you might not notice - late nights, overwork, context switching
• Analyse your break habits and flag marathon sessions
• Evaluate your Zelmora plans - are your limits working or being bypassed?
• Recommend specific plans to reclaim lost hours</source>
        <translation>AI コーチでできること:
• 毎日のスクリーンタイムの使い道を正確に表示
• 気づきにくいパターンを発見 - 夜更かし、働きすぎ、頻繁な作業の切り替え
• 休憩の習慣を分析し、長時間の連続使用を指摘
• Zelmora のプランを評価 - 制限は機能しているか、回避されていないか?
• 失った時間を取り戻すための具体的なプランを提案</translation>
    </message>
    <message>
        <source>Please log in first to use AI Coach.</source>
        <translation>AI コーチを使うには、まずログインしてください。</translation>
    </message>
    <message>
        <source>This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.</source>
        <translation>これには匿名の利用データの収集が必要です。データはランダムなトークンの下に保存され、あなたを特定することはできません。この機能の無効化やデータの削除は、設定からいつでも行えます。</translation>
    </message>
</context>
<context>
    <name>AnonymousUploader</name>
    <message>
        <source>Not logged in</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>Empty token received from anonymization proxy</source>
        <translation>匿名化プロキシから空のトークンを受信しました</translation>
    </message>
    <message>
        <source>Upload failed and no cached token. Please try again.</source>
        <translation>アップロードに失敗しました。キャッシュされたトークンもありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Request failed. Please try again.</source>
        <translation>リクエストに失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to get anonymous token</source>
        <translation>匿名トークンを取得できませんでした</translation>
    </message>
    <message>
        <source>Invalid action index</source>
        <translation>無効な操作インデックス</translation>
    </message>
    <message>
        <source>Already applied</source>
        <translation>適用済み</translation>
    </message>
    <message>
        <source>Action has no plan name</source>
        <translation>操作にプラン名がありません</translation>
    </message>
    <message>
        <source>Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.</source>
        <translation>コーチングレポートを作成するには、匿名データの共有への同意が必要です。コーチの設定で共有をオンにして、同意を求めてください。</translation>
    </message>
    <message>
        <source>Daily limit reached (%1 reports per day). Try again tomorrow.</source>
        <translation>1 日の上限に達しました (1 日 %1 件のレポートまで)。明日もう一度お試しください。</translation>
    </message>
    <message>
        <source>Analysing your activity data... This can take a couple of minutes, but it's worth the wait!</source>
        <translation>アクティビティデータを分析しています... 数分かかることがありますが、待つ価値はあります!</translation>
    </message>
    <message>
        <source>Unexpected response from server</source>
        <translation>サーバーから予期しない応答がありました</translation>
    </message>
    <message>
        <source>Report generation timed out. Please try again.</source>
        <translation>レポートの作成がタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Still working on your report...</source>
        <translation>レポートを作成しています...</translation>
    </message>
    <message>
        <source>Almost there... just finishing up!</source>
        <translation>もう少しです... 仕上げ中です!</translation>
    </message>
    <message>
        <source>Lost connection to server. Please try again.</source>
        <translation>サーバーとの接続が切断されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Report generation failed. Please try again.</source>
        <translation>レポートの作成に失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Feedback unavailable for this report.</source>
        <translation>このレポートではフィードバックを利用できません。</translation>
    </message>
</context>
<context>
    <name>AppendTargetDialog</name>
    <message>
        <source>"%1" is too broad for the whitelist: it would allow nearly everything.</source>
        <translation>"%1" は許可リストには広すぎます: ほぼすべてが許可されてしまいます。</translation>
    </message>
    <message>
        <source>"%1" is already in this list.</source>
        <translation>"%1" はすでにこのリストにあります。</translation>
    </message>
    <message>
        <source>Target not added</source>
        <translation>対象は追加されませんでした</translation>
    </message>
    <message>
        <source>Quick Add to Blacklist</source>
        <translation>ブロックリストにすばやく追加</translation>
    </message>
    <message>
        <source>Quick Add to Whitelist</source>
        <translation>許可リストにすばやく追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Type target value</source>
        <translation>対象の値を入力</translation>
    </message>
</context>
<context>
    <name>ApplicationChooserWindow</name>
    <message>
        <source>Add executable</source>
        <translation>実行ファイルを追加</translation>
    </message>
    <message>
        <source>Add Process Name</source>
        <translation>プロセス名を追加</translation>
    </message>
    <message>
        <source>Enter Process Name</source>
        <translation>プロセス名を入力</translation>
    </message>
    <message>
        <source>Add Window Title</source>
        <translation>ウィンドウタイトルを追加</translation>
    </message>
    <message>
        <source>Enter Window Title</source>
        <translation>ウィンドウタイトルを入力</translation>
    </message>
    <message>
        <source>Add Application Name</source>
        <translation>アプリケーション名を追加</translation>
    </message>
    <message>
        <source>Enter Application Name</source>
        <translation>アプリケーション名を入力</translation>
    </message>
</context>
<context>
    <name>ApplicationsAddTargetPage</name>
    <message>
        <source>Running Processes</source>
        <translation>実行中のプロセス</translation>
    </message>
    <message>
        <source>Installed Apps</source>
        <translation>インストール済みアプリ</translation>
    </message>
    <message>
        <source>Open Windows</source>
        <translation>開いているウィンドウ</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>自分で追加</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>アプリケーション名</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>プロセス名</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>プロセスのパス</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>ウィンドウタイトル</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>ウィンドウクラス</translation>
    </message>
    <message>
        <source>Enter apps here (one per line) Hint: Use the </source>
        <translation>ここにアプリを入力してください (1 行に 1 つ)。ヒント: </translation>
    </message>
    <message>
        <source> Helper to know what to enter (see Help)</source>
        <translation> ヘルパーを使うと、入力すべき内容がわかります (ヘルプを参照)</translation>
    </message>
</context>
<context>
    <name>ApplicationsPage</name>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>%1 Some Apps</source>
        <translation>%1: 一部のアプリ</translation>
    </message>
    <message>
        <source>%1 All Apps</source>
        <translation>%1: すべてのアプリ</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>強制終了</translation>
    </message>
</context>
<context>
    <name>ApplicationsTargetListsPage</name>
    <message>
        <source>Executable</source>
        <translation>実行ファイル</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>プロセス名</translation>
    </message>
    <message>
        <source>Enter process name</source>
        <translation>プロセス名を入力</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>ウィンドウタイトル</translation>
    </message>
    <message>
        <source>Enter window title</source>
        <translation>ウィンドウタイトルを入力</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>アプリケーション名</translation>
    </message>
    <message>
        <source>Enter application name</source>
        <translation>アプリケーション名を入力</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>ファイルを選択</translation>
    </message>
</context>
<context>
    <name>ApprovalTexts</name>
    <message>
        <source>Request sent to 1 partner.</source>
        <translation>1 人のパートナーにリクエストを送信しました。</translation>
    </message>
    <message numerus="yes">
        <source>Request sent to %n partners.</source>
        <translation>
            <numerusform>%n 人のパートナーにリクエストを送信しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 partner still in 24-hour activation period.</source>
        <translation>1 人のパートナーがまだ 24 時間の待機期間中です。</translation>
    </message>
    <message numerus="yes">
        <source>%n partners still in 24-hour activation period.</source>
        <translation>
            <numerusform>%n 人のパートナーがまだ 24 時間の待機期間中です。</numerusform>
        </translation>
    </message>
    <message>
        <source>They can approve via email, or give you the code below.</source>
        <translation>パートナーはメールで承認するか、以下のコードを伝えることができます。</translation>
    </message>
    <message>
        <source>Approved with delay - changes will apply at %1</source>
        <translation>遅延付きで承認されました - 変更は %1 に適用されます</translation>
    </message>
    <message>
        <source>Request denied</source>
        <translation>リクエストが拒否されました</translation>
    </message>
    <message>
        <source>Incorrect code, or this request has already been resolved.</source>
        <translation>コードが正しくないか、このリクエストはすでに処理されています。</translation>
    </message>
    <message>
        <source>%1 approved your request.</source>
        <translation>%1 さんがリクエストを承認しました。</translation>
    </message>
    <message>
        <source>Your request has been approved.</source>
        <translation>リクエストが承認されました。</translation>
    </message>
    <message>
        <source>%1 denied your request.</source>
        <translation>%1 さんがリクエストを拒否しました。</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>リクエストは拒否されました。</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>Request denied: %1</source>
        <translation>リクエストが拒否されました: %1</translation>
    </message>
</context>
<context>
    <name>BreakChallengeDialog</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>パートナーの承認をリクエスト</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>次の %1 文字を正確に入力してください:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>次の %1 文字を入力してください:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>リクエスト中...</translation>
    </message>
    <message>
        <source>Password Request</source>
        <translation>パスワードの要求</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>承認を待つか、パートナーから伝えられたコードを入力してください:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>リクエストを送信しました</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>ここに入力</translation>
    </message>
    <message>
        <source>Add Accountability Partner in Settings</source>
        <translation>設定で見守りパートナーを追加</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>パスワードの入力ミスが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>リクエストを送信できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>BreakPartnerApprovalDialog</name>
    <message>
        <source>Partner Approval Required</source>
        <translation>パートナーの承認が必要です</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide.</source>
        <translation>承認を待つか、パートナーから伝えられたコードを入力してください。</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>リクエスト中...</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>パートナーの承認をリクエスト</translation>
    </message>
    <message>
        <source>Or enter the code from your partner:</source>
        <translation>またはパートナーから受け取ったコードを入力:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>ここにコードを入力</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>リクエストを送信できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>BreakStopCodeDialog</name>
    <message>
        <source>Add an accountability partner in Settings for faster responses.</source>
        <translation>より早く対応してもらうには、設定で見守りパートナーを追加してください。</translation>
    </message>
    <message>
        <source>Your stop request has been approved. Selected plans have been stopped.</source>
        <translation>停止リクエストが承認されました。選択したプランを停止しました。</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>リクエストが承認されました</translation>
    </message>
    <message>
        <source>Code accepted. Selected plans have been stopped.</source>
        <translation>コードが承認されました。選択したプランを停止しました。</translation>
    </message>
    <message>
        <source>Your request was denied.

Reason: %1</source>
        <translation>リクエストは拒否されました。

理由: %1</translation>
    </message>
    <message>
        <source>Your request was denied.</source>
        <translation>リクエストは拒否されました。</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>リクエストが拒否されました</translation>
    </message>
</context>
<context>
    <name>BreaksList</name>
    <message>
        <source>Remove Break</source>
        <translation>休憩を削除</translation>
    </message>
    <message>
        <source>Add Break</source>
        <translation>休憩を追加</translation>
    </message>
    <message>
        <source>Break %1</source>
        <translation>休憩 %1</translation>
    </message>
</context>
<context>
    <name>BrowserSettingsTab</name>
    <message>
        <source>Force Browser Active When Under Mouse</source>
        <translation>マウスが重なったブラウザーを強制的にアクティブにする</translation>
    </message>
    <message>
        <source>This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.</source>
        <translation>マウスを重ねたブラウザーウィンドウを最前面に表示します。URL の検出精度が向上する場合があります。</translation>
    </message>
    <message>
        <source>Detect Very Popular Websites By Title Always</source>
        <translation>非常に人気のある Web サイトは常にタイトルで検出する</translation>
    </message>
    <message>
        <source>For very popular sites, always detect them by title. (Recommended)</source>
        <translation>非常に人気のあるサイトは、常にタイトルで検出します。(推奨)</translation>
    </message>
    <message>
        <source>Detect Popular Websites By Title If URL Not Obtained</source>
        <translation>URL を取得できない場合は人気の Web サイトをタイトルで検出する</translation>
    </message>
    <message>
        <source>For popular sites, detect them by title in case browser does not return URL.</source>
        <translation>ブラウザーが URL を返さない場合に、人気のサイトをタイトルで検出します。</translation>
    </message>
    <message>
        <source>Cache Recent Website Title/URL</source>
        <translation>最近の Web サイトのタイトル/URL をキャッシュする</translation>
    </message>
    <message>
        <source>Cache recently visited website title/URL. Can improve URL detection.</source>
        <translation>最近アクセスした Web サイトのタイトル/URL をキャッシュします。URL の検出精度が向上する場合があります。</translation>
    </message>
    <message>
        <source>Include Blank URL When Blocking All Websites</source>
        <translation>すべての Web サイトをブロックする際に空の URL を含める</translation>
    </message>
    <message>
        <source>If blocking all websites and URL not obtained, block the site anyway.</source>
        <translation>すべての Web サイトをブロックしていて URL を取得できない場合も、そのサイトをブロックします。</translation>
    </message>
    <message>
        <source>Block Browser When Website Block Fails &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>Web サイトのブロックに失敗したらブラウザーをブロックする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not close the website on command. Use with caution! Might result in lost work.</source>
        <translation>ブラウザーが指示どおりに Web サイトを閉じない場合、ブラウザーをブロックします。注意して使用してください! 作業内容が失われる可能性があります。</translation>
    </message>
    <message>
        <source>Reload Browser Tab If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>URL を取得できない場合はブラウザーのタブを再読み込みする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.</source>
        <translation>ブラウザーが URL を返さない場合、タブを再読み込みします。ブラウザーのブロックより安全ですが、注意して使用してください! 作業内容が失われる可能性があります。</translation>
    </message>
    <message>
        <source>Block Browser If URL Not Obtained &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>URL を取得できない場合はブラウザーをブロックする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if it does not return a URL. Use with caution! Might result in lost work.</source>
        <translation>ブラウザーが URL を返さない場合、ブラウザーをブロックします。注意して使用してください! 作業内容が失われる可能性があります。</translation>
    </message>
    <message>
        <source>Block Browser If Addon Not Installed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>アドオンが未インストールの場合はブラウザーをブロックする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.</source>
        <translation>アドオンがインストールまたは有効化されていない場合、ブラウザーをブロックします。注意して使用してください! 作業内容が失われる可能性があります。</translation>
    </message>
    <message>
        <source>Block Browser If Accessibility Not Granted &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>アクセシビリティが許可されていない場合はブラウザーをブロックする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.</source>
        <translation>アクセシビリティの許可が取り消されると、すべてのブラウザーをブロックします。システム設定で許可が再度有効になるまで、ブラウザーはブロックされます。</translation>
    </message>
    <message>
        <source>Block Browser If Renamed &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>名前が変更された場合はブラウザーをブロックする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Block browser window if it was renamed. Use with caution! Might result in lost work.</source>
        <translation>名前が変更されたブラウザーウィンドウをブロックします。注意して使用してください! 作業内容が失われる可能性があります。</translation>
    </message>
    <message>
        <source>Block Secondary Browser Windows &lt;i&gt;(Caution!)&lt;/i&gt;</source>
        <translation>2 つ目以降のブラウザーウィンドウをブロックする &lt;i&gt;(注意!)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.</source>
        <translation>一度に使用できるブラウザーウィンドウを 1 つだけに制限します。同じブラウザープロセスの 2 つ目以降のウィンドウは閉じられます。注意して使用してください! 作業内容が失われる可能性があります。</translation>
    </message>
    <message>
        <source>Browser Addons</source>
        <translation>ブラウザーアドオン</translation>
    </message>
    <message>
        <source>Click to install: </source>
        <translation>クリックしてインストール: </translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Install our Chrome browser addon.</source>
        <translation>Chrome ブラウザー用アドオンをインストールします。</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Install our Firefox browser addon.</source>
        <translation>Firefox ブラウザー用アドオンをインストールします。</translation>
    </message>
    <message>
        <source>Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.</source>
        <translation>アドオンがない場合、アクティビティではブラウザーの時間を、ウィンドウタイトルに示されたサイト、またはブラウザー自体の時間として記録します。アドオンがある場合、各ページの時間はそれぞれのアドレスで記録されます。</translation>
    </message>
</context>
<context>
    <name>BuiltInData</name>
    <message>
        <source>This plan will block the entire Internet!</source>
        <translation>このプランはインターネット全体をブロックします！</translation>
    </message>
    <message>
        <source>This plan will block all social media sites for 1 hour when started.</source>
        <translation>このプランは開始すると、すべてのソーシャルメディアサイトを 1 時間ブロックします。</translation>
    </message>
    <message>
        <source>This plan will allow 5 minutes of news usage per hour.</source>
        <translation>このプランでは、ニュースの閲覧を 1 時間あたり 5 分まで許可します。</translation>
    </message>
    <message>
        <source>This plan will help train you to stop checking email so often.</source>
        <translation>このプランは、メールを頻繁に確認する習慣をやめる練習に役立ちます。</translation>
    </message>
    <message>
        <source>Use this plan to focus on your work for short bursts using the Pomodoro technique!</source>
        <translation>このプランでポモドーロ・テクニックを使い、短い時間ずつ仕事に集中しましょう！</translation>
    </message>
    <message>
        <source>This plan will block all Adult Sites on a 24/7 schedule.</source>
        <translation>このプランは、すべてのアダルトサイトを 24 時間 365 日ブロックします。</translation>
    </message>
    <message>
        <source>This plan will block all Steam Games</source>
        <translation>このプランはすべての Steam ゲームをブロックします</translation>
    </message>
    <message>
        <source>This plan will stop you using your computer from 9PM every evening.</source>
        <translation>このプランは、毎晩 21 時以降のコンピューターの使用を止めます。</translation>
    </message>
    <message>
        <source>This plan will give you a 5m break every hour of work.</source>
        <translation>このプランは、1 時間の作業ごとに 5 分の休憩を取らせます。</translation>
    </message>
</context>
<context>
    <name>ButtonHighlightableTogglable</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>ChangePlanTypeLink</name>
    <message>
        <source>Change Plan Type</source>
        <translation>プランの種類を変更</translation>
    </message>
</context>
<context>
    <name>ChangeTimingModeLink</name>
    <message>
        <source>Change Timing Mode</source>
        <translation>タイミングモードを変更</translation>
    </message>
</context>
<context>
    <name>CliCommandHandler</name>
    <message>
        <source>%1, but the change could not be saved: settings.ini cannot be written.</source>
        <translation>%1。ただし、settings.ini に書き込めないため、変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>No plan name specified</source>
        <translation>プラン名が指定されていません</translation>
    </message>
    <message>
        <source>Plan not found: %1</source>
        <translation>プランが見つかりません: %1</translation>
    </message>
    <message>
        <source>--time is only supported for Quick Timer plans (plan '%1' is %2).</source>
        <translation>--time はクイックタイマーのプランでのみ使用できます (プラン '%1' の種類は %2 です)。</translation>
    </message>
    <message>
        <source>--restart is only supported for Quick Timer plans (plan '%1' is %2). Use --start/--stop instead.</source>
        <translation>--restart はクイックタイマーのプランでのみ使用できます (プラン '%1' の種類は %2 です)。代わりに --start/--stop を使用してください。</translation>
    </message>
    <message>
        <source>Time must be at most %1 minutes.</source>
        <translation>時間は %1 分以下にしてください。</translation>
    </message>
    <message>
        <source>Failed to start plan '%1'</source>
        <translation>プラン '%1' を開始できませんでした</translation>
    </message>
    <message>
        <source>Plan '%1' started</source>
        <translation>プラン '%1' を開始しました</translation>
    </message>
    <message>
        <source>Plan '%1' is already active</source>
        <translation>プラン '%1' はすでに実行中です</translation>
    </message>
    <message>
        <source>Plan '%1' is already stopped</source>
        <translation>プラン '%1' はすでに停止しています</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Forced protection and cannot be stopped by any means until it expires.</source>
        <translation>プラン '%1' を停止できません: 強制保護が設定されているため、期限が切れるまでどの方法でも停止できません。</translation>
    </message>
    <message>
        <source>Cannot stop plan '%1': it has Random Character protection and cannot be stopped via CLI.</source>
        <translation>プラン '%1' を停止できません: ランダム文字保護が設定されているため、コマンドラインからは停止できません。</translation>
    </message>
    <message>
        <source>Incorrect password for plan '%1'.</source>
        <translation>プラン '%1' のパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Failed to stop plan '%1'</source>
        <translation>プラン '%1' を停止できませんでした</translation>
    </message>
    <message>
        <source>Plan '%1' stopped</source>
        <translation>プラン '%1' を停止しました</translation>
    </message>
    <message>
        <source>Time must be greater than current time remaining (%1:%2).</source>
        <translation>時間は現在の残り時間 (%1:%2) より長くしてください。</translation>
    </message>
    <message>
        <source>Plan '%1' extended (%2 min)</source>
        <translation>プラン '%1' を延長しました (%2 分)</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>不明なコマンド: %1</translation>
    </message>
    <message>
        <source>Plan '%1' is password-protected. Use: %2 --stop "%1" --password "your_password"</source>
        <translation>プラン '%1' はパスワードで保護されています。使用方法: %2 --stop "%1" --password "パスワード"</translation>
    </message>
    <message>
        <source>Too many wrong passwords for plan '%1'. Try again in %2 s.</source>
        <translation>プラン '%1' のパスワードの入力ミスが多すぎます。%2 秒後にもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CloudFunctionHost</name>
    <message>
        <source>The cloud did not answer in time.</source>
        <translation>クラウドが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The cloud account is not set up.</source>
        <translation>クラウドアカウントが設定されていません。</translation>
    </message>
    <message>
        <source>You must be logged in.</source>
        <translation>ログインする必要があります。</translation>
    </message>
    <message>
        <source>Accountability partners need your own account. Please sign in.</source>
        <translation>見守りパートナーを利用するには、ご自身のアカウントが必要です。サインインしてください。</translation>
    </message>
</context>
<context>
    <name>CoachPlanChanges</name>
    <message>
        <source>Work duration</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>Break duration</source>
        <translation>休憩時間</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>時間制限</translation>
    </message>
    <message>
        <source>Run-up time</source>
        <translation>開始までの時間</translation>
    </message>
    <message>
        <source>Pause limit</source>
        <translation>一時停止の上限</translation>
    </message>
    <message>
        <source>Minimum pause delay</source>
        <translation>一時停止までの最小遅延</translation>
    </message>
    <message>
        <source>Skip break limit</source>
        <translation>休憩スキップの上限</translation>
    </message>
    <message>
        <source>Active protection</source>
        <translation>有効時の保護</translation>
    </message>
    <message>
        <source>Pause protection</source>
        <translation>一時停止の保護</translation>
    </message>
    <message>
        <source>Skip break protection</source>
        <translation>休憩スキップの保護</translation>
    </message>
    <message>
        <source>Blocking type</source>
        <translation>ブロックの種類</translation>
    </message>
    <message>
        <source>Rule type</source>
        <translation>ルールの種類</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Blocked websites</source>
        <translation>ブロックする Web サイト</translation>
    </message>
    <message>
        <source>Blocked apps</source>
        <translation>ブロックするアプリ</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>スケジュール: %1</translation>
    </message>
    <message>
        <source>Create new plan: "%1"</source>
        <translation>新しいプランを作成: 「%1」</translation>
    </message>
    <message>
        <source>Status: Disabled (you can enable it after review)</source>
        <translation>状態: 無効（確認後に有効にできます）</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>スケジュール:</translation>
    </message>
    <message>
        <source>Protection: Random (default)</source>
        <translation>保護: ランダム（既定）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>CoachTexts</name>
    <message>
        <source>first report</source>
        <comment>stands in for the range of a coach trend's first report</comment>
        <translation>最初のレポート</translation>
    </message>
    <message>
        <source>↓ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a fall in daily use since a range of dates</comment>
        <translation>%2 から ↓ %1%（%3 時間/日 → %4 時間/日）</translation>
    </message>
    <message>
        <source>No change since %1 (%2h/day)</source>
        <comment>daily use since a range of dates</comment>
        <translation>%1 から変化なし（%2 時間/日）</translation>
    </message>
    <message>
        <source>↑ %1% since %2 (%3h/day → %4h/day)</source>
        <comment>a rise in daily use since a range of dates</comment>
        <translation>%2 から ↑ %1%（%3 時間/日 → %4 時間/日）</translation>
    </message>
    <message>
        <source>last report</source>
        <comment>stands in for the range of a coach trend's last report</comment>
        <translation>前回のレポート</translation>
    </message>
    <message>
        <source> | ↓ %1% vs %2</source>
        <comment>a fall in daily use against the last report's range</comment>
        <translation> | %2 と比べて ↓ %1%</translation>
    </message>
    <message>
        <source> | ↑ %1% vs %2</source>
        <comment>a rise in daily use against the last report's range</comment>
        <translation> | %2 と比べて ↑ %1%</translation>
    </message>
    <message>
        <source> | %1 reports in range</source>
        <comment>the number of coach reports, always more than one</comment>
        <translation> | 期間内のレポート %1 件</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a coach report's two dates as the service wrote them</comment>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>%1 use</source>
        <comment>the device types a coach report covers</comment>
        <translation>%1 の使用</translation>
    </message>
    <message>
        <source> and </source>
        <comment>joins device types</comment>
        <translation>・</translation>
    </message>
    <message>
        <source>Generated %1</source>
        <comment>when a coach report arrived</comment>
        <translation>作成日時: %1</translation>
    </message>
</context>
<context>
    <name>ControllerOnboarding</name>
    <message>
        <source>Focus at Work</source>
        <translation>仕事に集中</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>勤務時間中は気が散るものをブロック</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>SNS を制限</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>SNS の利用時間を制限</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>アダルトコンテンツをブロック</translation>
    </message>
    <message>
        <source>Block adult and NSFW content</source>
        <translation>アダルトおよび NSFW コンテンツをブロック</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>スクリーン休憩</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>定期的に画面から離れて休憩</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>デジタルデトックス</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>深い集中のために気が散るものをすべてブロック</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>ゲームを制限</translation>
    </message>
    <message>
        <source>Limit time spent on gaming</source>
        <translation>ゲームに費やす時間を制限</translation>
    </message>
    <message>
        <source>Custom Blocks</source>
        <translation>カスタムブロック</translation>
    </message>
    <message>
        <source>Custom sites added during setup</source>
        <translation>セットアップ中に追加したカスタムサイト</translation>
    </message>
    <message>
        <source>Lock it down</source>
        <translation>完全ロック</translation>
    </message>
    <message>
        <source>Screen break</source>
        <translation>スクリーン休憩</translation>
    </message>
    <message>
        <source>Gentle reminders</source>
        <translation>やさしいリマインダー</translation>
    </message>
    <message>
        <source>Firm but flexible</source>
        <translation>厳しめだが柔軟</translation>
    </message>
    <message>
        <source>Always on (24/7)</source>
        <translation>常時 (24 時間 365 日)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>平日 9 時～17 時</translation>
    </message>
    <message>
        <source>Custom hours</source>
        <translation>カスタム時間</translation>
    </message>
    <message>
        <source>On demand</source>
        <translation>オンデマンド</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>ControllerSettings</name>
    <message>
        <source>Update file was removed. Restart the application for update.</source>
        <translation>更新ファイルが削除されました。更新するにはアプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>The downloaded update failed verification and was deleted.</source>
        <translation>ダウンロードした更新ファイルは検証に失敗したため削除されました。</translation>
    </message>
    <message>
        <source>Update cancelled by user or failed to authenticate.</source>
        <translation>更新はユーザーによってキャンセルされたか、認証に失敗しました。</translation>
    </message>
</context>
<context>
    <name>ControllerTrayIcon</name>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>ヘルパー</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>CurrentPasswordDialog</name>
    <message>
        <source>Enter Current Password</source>
        <translation>現在のパスワードを入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
</context>
<context>
    <name>DateRangeCalendar</name>
    <message>
        <source>Click the end date</source>
        <translation>終了日をクリック</translation>
    </message>
    <message>
        <source>Click the start date</source>
        <translation>開始日をクリック</translation>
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
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>This device only</source>
        <translation>このデバイスのみ</translation>
    </message>
    <message>
        <source> (this device)</source>
        <translation> (このデバイス)</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation><numerusform>%n 台のデバイス</numerusform></translation>
    </message>
</context>
<context>
    <name>DialogTrayIcon</name>
    <message>
        <source>Helper</source>
        <translation>ヘルパー</translation>
    </message>
    <message>
        <source>%1 Helper</source>
        <translation>%1 ヘルパー</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>アプリケーション名:</translation>
    </message>
    <message>
        <source>Process Name:</source>
        <translation>プロセス名:</translation>
    </message>
    <message>
        <source>Process Path:</source>
        <translation>プロセスのパス:</translation>
    </message>
    <message>
        <source>Window Title:</source>
        <translation>ウィンドウタイトル:</translation>
    </message>
    <message>
        <source>Window Class:</source>
        <translation>ウィンドウクラス:</translation>
    </message>
    <message>
        <source>Program Signature:</source>
        <translation>プログラムの署名:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Folder Location:</source>
        <translation>フォルダーの場所:</translation>
    </message>
    <message>
        <source>Active:</source>
        <translation>アクティブ:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>アプリケーション名</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message numerus="yes">
        <source>&lt;b&gt;%1 %2&lt;/b&gt; (%n windows)</source>
        <translation>
            <numerusform>&lt;b&gt;%1 %2&lt;/b&gt; (ウィンドウ %n 個)</numerusform>
        </translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Active: %1m</source>
        <translation>アクティブ: %1 分</translation>
    </message>
    <message>
        <source>Idle: %1m</source>
        <translation>アイドル: %1 分</translation>
    </message>
    <message>
        <source>Active Today: %1</source>
        <translation>今日のアクティブ時間: %1</translation>
    </message>
</context>
<context>
    <name>EditApprovalDialog</name>
    <message>
        <source>Requesting...</source>
        <translation>リクエスト中...</translation>
    </message>
    <message>
        <source>Partner Approval Required</source>
        <translation>パートナーの承認が必要です</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Your accountability partners must approve these changes:</source>
        <translation>以下の変更には見守りパートナーの承認が必要です:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Why do you want to make these changes?</source>
        <translation>これらの変更を行う理由は何ですか?</translation>
    </message>
    <message>
        <source>Request Approval from Partners</source>
        <translation>パートナーに承認をリクエスト</translation>
    </message>
    <message>
        <source>Approval Code:</source>
        <translation>承認コード:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>リクエストをキャンセル</translation>
    </message>
</context>
<context>
    <name>EmergencyStopCodes</name>
    <message>
        <source>Emergency stop codes are not set up for this installation.</source>
        <translation>このインストールでは緊急停止コードが設定されていません。</translation>
    </message>
</context>
<context>
    <name>ErrorMask</name>
    <message>
        <source>(Click anywhere to close this message)</source>
        <translation>(どこかをクリックするとこのメッセージを閉じます)</translation>
    </message>
</context>
<context>
    <name>ExtendTimeDialog</name>
    <message>
        <source>Would you like to add more time for plan:</source>
        <translation>次のプランの時間を延長しますか:</translation>
    </message>
    <message>
        <source>Ready for a break? Set your time for plan:</source>
        <translation>休憩しますか? 次のプランの時間を設定してください:</translation>
    </message>
    <message>
        <source>Ready to focus? Set your time for plan:</source>
        <translation>集中しますか? 次のプランの時間を設定してください:</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>%1 までの待機時間</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsTab</name>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>インストール中...</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start at Logon</source>
        <translation>ログオン時に起動</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Current User</source>
        <translation>現在のユーザー</translation>
    </message>
    <message>
        <source>All Users</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>Choose whether %1 will start with your computer or not</source>
        <translation>コンピューターの起動時に %1 を起動するかどうかを選択します</translation>
    </message>
    <message>
        <source>This change is not allowed with plans enabled.</source>
        <translation>プランが有効な間はこの変更を行えません。</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>マスターパスワード</translation>
    </message>
    <message>
        <source>The length of the random chars you will need to type out in order to access Zelmora</source>
        <translation>Zelmora にアクセスするために入力が必要なランダム文字の長さ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>パスワードを再入力</translation>
    </message>
    <message>
        <source>Passwords match</source>
        <translation>パスワードが一致しています</translation>
    </message>
    <message>
        <source>Passwords don't match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>ランダム文字</translation>
    </message>
    <message>
        <source>When Master Password is set, %1 will ask for the password before allowing access to the main screen.
(Recommended for business use or parental control)</source>
        <translation>マスターパスワードを設定すると、%1 はメイン画面へのアクセスを許可する前にパスワードを要求します。
(業務用途やペアレンタルコントロールに推奨)</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>最小化して起動</translation>
    </message>
    <message>
        <source>Start Minimized is required when using a Master Password.</source>
        <translation>マスターパスワードを使用する場合は、「最小化して起動」が必要です。</translation>
    </message>
    <message>
        <source>When enabled %1 will start up hidden. You can click the tray icon to show it.</source>
        <translation>有効にすると、%1 は非表示の状態で起動します。トレイアイコンをクリックすると表示できます。</translation>
    </message>
    <message>
        <source>Font Scale</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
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
        <translation>フォントサイズを選択します。変更はアプリケーションの再起動後に適用されます</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Choose the application language. All changes will be applied after application restart</source>
        <translation>アプリケーションの言語を選択します。変更はアプリケーションの再起動後に適用されます</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.</source>
        <translation>有効にすると、%1 は目の疲れを軽減するため、ユーザーインターフェイスを暗い配色に変更します。</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>更新チャネル</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Recommended updates only</source>
        <translation>推奨される更新のみ</translation>
    </message>
    <message>
        <source>All updates as released</source>
        <translation>リリースされたすべての更新</translation>
    </message>
    <message>
        <source>Logging: On</source>
        <translation>ログ: オン</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Check for update now</source>
        <translation>今すぐ更新を確認</translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>Open the Change Log</source>
        <translation>変更履歴を開く</translation>
    </message>
    <message>
        <source>Update Method</source>
        <translation>更新方法</translation>
    </message>
    <message>
        <source>Start of Week</source>
        <translation>週の開始日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Choose which day starts the week for schedules, statistics, and weekly resets.</source>
        <translation>スケジュール、統計、毎週のリセットで週の始まりとする曜日を選択します。</translation>
    </message>
    <message>
        <source>Next Day Offset Hours</source>
        <translation>翌日への切り替え時刻</translation>
    </message>
    <message>
        <source>Choose the offset hours from midnight to reset plans and statistics (default 4AM).</source>
        <translation>プランと統計をリセットする時刻を、午前 0 時からのずれ (時間) で選択します (既定は午前 4 時)。</translation>
    </message>
    <message>
        <source>Backup Settings Daily</source>
        <translation>設定を毎日バックアップ</translation>
    </message>
    <message>
        <source>Your settings will be backed up to your user profileApplication DataZelmoraBackup</source>
        <translation>設定はユーザープロファイルの Application DataZelmoraBackup にバックアップされます</translation>
    </message>
    <message>
        <source>Use 24 Hour Clock</source>
        <translation>24 時間表示を使用</translation>
    </message>
    <message>
        <source>Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.</source>
        <translation>24 時間表示を使用するかどうか。無効にすると、可能な場合は午前/午後表示を使用します。</translation>
    </message>
    <message>
        <source>Changes for font scaling will be applied after application restart.</source>
        <translation>フォントサイズの変更はアプリケーションの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Changes for application language will be applied after application restart</source>
        <translation>アプリケーションの言語の変更は再起動後に適用されます</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Update available: %1</source>
        <translation>アップデートがあります: %1</translation>
    </message>
    <message>
        <source>Choose whether %1 will prompt about updates or install them automatically.</source>
        <translation>%1 が更新について確認するか、自動的にインストールするかを選択します。</translation>
    </message>
</context>
<context>
    <name>ImportPlanTemplate</name>
    <message>
        <source>Choose Plans To Import</source>
        <translation>インポートするプランを選択</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Select one or several plans you wish to import.</source>
        <translation>インポートするプランを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Standard Plans</source>
        <translation>標準プラン</translation>
    </message>
    <message>
        <source>Community Plans</source>
        <translation>コミュニティプラン</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LegacyStopCodeDialog</name>
    <message>
        <source>Sorry, you have already used that code.</source>
        <translation>申し訳ありませんが、そのコードはすでに使用されています。</translation>
    </message>
    <message>
        <source>Sorry, code is not valid or has expired.</source>
        <translation>申し訳ありませんが、コードが無効か有効期限が切れています。</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>従来の停止コード (オフライン)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.</source>
        <translation>停止リクエストコードを Zelmora サポートに提出できます。リクエストの審査にはお時間をいただきます。承認されると停止コードが届きます。</translation>
    </message>
    <message>
        <source>Stop Request Code:</source>
        <translation>停止リクエストコード:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>停止コード:</translation>
    </message>
</context>
<context>
    <name>LimitSentences</name>
    <message>
        <source>%1 left this hour</source>
        <translation>この 1 時間の残り %1</translation>
    </message>
    <message>
        <source>%1 left today</source>
        <translation>今日の残り %1</translation>
    </message>
    <message>
        <source>%1 left this week</source>
        <translation>今週の残り %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n days</source>
        <translation>
            <numerusform>この %n 日間の残り %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n weeks</source>
        <translation>
            <numerusform>この %n 週間の残り %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 left in this %n months</source>
        <translation>
            <numerusform>この %n か月間の残り %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left in this %2</source>
        <translation>この %2 の残り %1</translation>
    </message>
    <message>
        <source>%1 left in this limit set</source>
        <translation>この制限の残り %1</translation>
    </message>
    <message>
        <source>%1 goal this hour</source>
        <translation>この 1 時間の目標まで残り %1</translation>
    </message>
    <message>
        <source>%1 goal today</source>
        <translation>今日の目標まで残り %1</translation>
    </message>
    <message>
        <source>%1 goal this week</source>
        <translation>今週の目標まで残り %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n days</source>
        <translation>
            <numerusform>この %n 日間の目標まで残り %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n weeks</source>
        <translation>
            <numerusform>この %n 週間の目標まで残り %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal in this %n months</source>
        <translation>
            <numerusform>この %n か月間の目標まで残り %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal in this %2</source>
        <translation>この %2 の目標まで残り %1</translation>
    </message>
    <message>
        <source>%1 goal in this goal set</source>
        <translation>この目標の達成まで残り %1</translation>
    </message>
    <message>
        <source>%1 use per day</source>
        <translation>1 日あたり %1 使用</translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n days</source>
        <translation>
            <numerusform>%n 日あたり %1 使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n weeks</source>
        <translation>
            <numerusform>%n 週間あたり %1 使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 use per %n months</source>
        <translation>
            <numerusform>%n か月あたり %1 使用</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use per %2</source>
        <translation>%2 あたり %1 使用</translation>
    </message>
    <message>
        <source>%1 use per limit set</source>
        <translation>制限全体で %1 使用</translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n days</source>
        <translation>
            <numerusform>%n 日あたりの目標 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n weeks</source>
        <translation>
            <numerusform>%n 週間あたりの目標 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 goal per %n months</source>
        <translation>
            <numerusform>%n か月あたりの目標 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal per %2</source>
        <translation>%2 あたりの目標 %1</translation>
    </message>
    <message>
        <source>%1 goal per goal set</source>
        <translation>目標全体で %1</translation>
    </message>
    <message>
        <source>No time left this hour</source>
        <translation>この 1 時間の残り時間なし</translation>
    </message>
    <message>
        <source>No time left today</source>
        <translation>今日の残り時間なし</translation>
    </message>
    <message>
        <source>No time left this week</source>
        <translation>今週の残り時間なし</translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n days</source>
        <translation>
            <numerusform>この %n 日間の残り時間なし</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n weeks</source>
        <translation>
            <numerusform>この %n 週間の残り時間なし</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No time left in this %n months</source>
        <translation>
            <numerusform>この %n か月間の残り時間なし</numerusform>
        </translation>
    </message>
    <message>
        <source>No time left in this %1</source>
        <translation>この %1 の残り時間なし</translation>
    </message>
    <message>
        <source>No time left in this limit set</source>
        <translation>この制限の残り時間なし</translation>
    </message>
    <message>
        <source>Goal achieved this hour</source>
        <translation>この 1 時間の目標を達成しました</translation>
    </message>
    <message>
        <source>Goal achieved today</source>
        <translation>今日の目標を達成しました</translation>
    </message>
    <message>
        <source>Goal achieved this week</source>
        <translation>今週の目標を達成しました</translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n days</source>
        <translation>
            <numerusform>この %n 日間の目標を達成しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n weeks</source>
        <translation>
            <numerusform>この %n 週間の目標を達成しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Goal achieved in this %n months</source>
        <translation>
            <numerusform>この %n か月間の目標を達成しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Goal achieved in this %1</source>
        <translation>この %1 の目標を達成しました</translation>
    </message>
    <message>
        <source>Goal achieved in this goal set</source>
        <translation>この目標を達成しました</translation>
    </message>
</context>
<context>
    <name>ListNameDialog</name>
    <message>
        <source>Enter list name</source>
        <translation>リスト名を入力</translation>
    </message>
    <message>
        <source>List "%1" already exists</source>
        <translation>リスト "%1" はすでに存在します</translation>
    </message>
</context>
<context>
    <name>LockedModeDialogWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Login feature unavailable.</source>
        <translation>ログイン機能は利用できません。</translation>
    </message>
    <message>
        <source>Status: OK</source>
        <translation>ステータス: OK</translation>
    </message>
    <message>
        <source>Logged in as: %1</source>
        <translation>ログイン中のユーザー: %1</translation>
    </message>
    <message>
        <source>This dialog will close automatically.</source>
        <translation>このダイアログは自動的に閉じます。</translation>
    </message>
    <message>
        <source>Single Sign-On Failed!</source>
        <translation>シングルサインオンに失敗しました!</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>Windows Username: %1</source>
        <translation>Windows ユーザー名: %1</translation>
    </message>
    <message>
        <source>Windows Email: %1</source>
        <translation>Windows メール: %1</translation>
    </message>
    <message>
        <source>Please provide the above details to your &lt;b&gt;System Administrator&lt;/b&gt; for assistance.</source>
        <translation>サポートが必要な場合は、上記の情報を&lt;b&gt;システム管理者&lt;/b&gt;にお伝えください。</translation>
    </message>
    <message>
        <source>Click OK to close this dialog.</source>
        <translation>[OK] をクリックしてこのダイアログを閉じてください。</translation>
    </message>
    <message>
        <source>Single Sign-On Pending</source>
        <translation>シングルサインオン保留中</translation>
    </message>
    <message>
        <source>Username: %1</source>
        <translation>ユーザー名: %1</translation>
    </message>
    <message>
        <source>Email: %1</source>
        <translation>メール: %1</translation>
    </message>
    <message>
        <source>Attempting to connect...</source>
        <translation>接続しています...</translation>
    </message>
</context>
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
    <message>
        <source>There are no plans.</source>
        <translation>プランはありません。</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>プラン名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>--%1 goes with %2.</source>
        <translation>--%1 は %2 と一緒に使用します。</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot logout while using auto-login mode!
Currently logged in as: %1</source>
        <translation>自動ログインモードの使用中はログアウトできません!
現在のログイン: %1</translation>
    </message>
    <message>
        <source>Logout?</source>
        <translation>ログアウトしますか?</translation>
    </message>
    <message>
        <source>Currently logged in as: %1
Are you sure you want to logout?</source>
        <translation>現在のログイン: %1
ログアウトしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>AI Coach</source>
        <translation>AI コーチ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Docs</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Helper</source>
        <translation>ヘルパー</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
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
        <translation>通常の通知の位置</translation>
    </message>
    <message>
        <source>Zelmora notification screen position</source>
        <translation>Zelmora の通知を表示する画面上の位置</translation>
    </message>
    <message>
        <source>AI Coach Notification Position</source>
        <translation>AI コーチの通知の位置</translation>
    </message>
    <message>
        <source>Choose where AI Coach report notifications appear on screen</source>
        <translation>AI コーチのレポート通知を表示する画面上の位置を選択します</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>サウンドを再生</translation>
    </message>
    <message>
        <source>Play sounds when plans are started/stopped/paused etc</source>
        <translation>プランの開始/停止/一時停止などの際にサウンドを再生します</translation>
    </message>
    <message>
        <source>Block Notifications</source>
        <translation>ブロック通知</translation>
    </message>
    <message>
        <source>Show a message when something was blocked and why</source>
        <translation>ブロックが行われたときに、その理由をメッセージで表示します</translation>
    </message>
    <message>
        <source>Quiet Hours</source>
        <translation>おやすみ時間</translation>
    </message>
    <message>
        <source>Mute notification sounds during quiet hours</source>
        <translation>おやすみ時間中は通知音をミュートします</translation>
    </message>
    <message>
        <source>Quiet Hours Start</source>
        <translation>おやすみ時間の開始</translation>
    </message>
    <message>
        <source>Quiet Hours End</source>
        <translation>おやすみ時間の終了</translation>
    </message>
    <message>
        <source>Fixed Interval Normal/Low Threshold</source>
        <translation>定期通知の通常/残りわずかのしきい値</translation>
    </message>
    <message>
        <source>Separator for the Normal time and Low time notifications (hh:mm)</source>
        <translation>通常時と残りわずかな時の通知を切り替える境目 (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Normal)</source>
        <translation>定期通知の間隔 (通常)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>How often the notifications will appear above the threshold (hh:mm)</source>
        <translation>しきい値を上回っているときの通知の頻度 (hh:mm)</translation>
    </message>
    <message>
        <source>Fixed Interval Notify Every (Low)</source>
        <translation>定期通知の間隔 (残りわずか)</translation>
    </message>
    <message>
        <source>How often the notification will appear below the threshold (hh:mm)</source>
        <translation>しきい値を下回っているときの通知の頻度 (hh:mm)</translation>
    </message>
    <message>
        <source>Daily Screen Time Alert</source>
        <translation>1 日のスクリーンタイム警告</translation>
    </message>
    <message>
        <source>Show a notification when daily screen time exceeds the threshold</source>
        <translation>1 日のスクリーンタイムがしきい値を超えたら通知を表示します</translation>
    </message>
    <message>
        <source>Weekday Threshold (hours)</source>
        <translation>平日のしきい値 (時間)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekdays (Mon-Fri)</source>
        <translation>平日 (月～金) のスクリーンタイムがこの時間数を超えたら警告します</translation>
    </message>
    <message>
        <source>Weekend Threshold (hours)</source>
        <translation>週末のしきい値 (時間)</translation>
    </message>
    <message>
        <source>Alert after this many hours of screen time on weekends (Sat-Sun)</source>
        <translation>週末 (土・日) のスクリーンタイムがこの時間数を超えたら警告します</translation>
    </message>
</context>
<context>
    <name>OnboardingWizard</name>
    <message>
        <source>What do you want to achieve?</source>
        <translation>何を達成したいですか?</translation>
    </message>
    <message>
        <source>How strict should it be?</source>
        <translation>どのくらい厳しくしますか?</translation>
    </message>
    <message>
        <source>When should blocking apply?</source>
        <translation>いつブロックしますか?</translation>
    </message>
    <message>
        <source>Ready to go!</source>
        <translation>準備完了!</translation>
    </message>
    <message>
        <source>Welcome to %1 - let's set things up for you</source>
        <translation>%1 へようこそ - セットアップを始めましょう</translation>
    </message>
    <message>
        <source>Please select at least one goal</source>
        <translation>目標を 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>セットアップをスキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Create Plans</source>
        <translation>プランを作成</translation>
    </message>
</context>
<context>
    <name>PartnerOverrideLine</name>
    <message>
        <source>Partner Override (required)</source>
        <translation>パートナーによる解除 (必須)</translation>
    </message>
    <message>
        <source>Partner Override</source>
        <translation>パートナーによる解除</translation>
    </message>
    <message>
        <source>Allow an accountability partner to override this protection</source>
        <translation>見守りパートナーがこの保護を解除できるようにする</translation>
    </message>
</context>
<context>
    <name>PasswordRectangle</name>
    <message>
        <source>Request Partner Approval</source>
        <translation>パートナーの承認をリクエスト</translation>
    </message>
    <message>
        <source>Enter these %1 characters perfectly:</source>
        <translation>次の %1 文字を正確に入力してください:</translation>
    </message>
    <message>
        <source>Enter these %1 characters:</source>
        <translation>次の %1 文字を入力してください:</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>Request Sent</source>
        <translation>リクエストを送信しました</translation>
    </message>
    <message>
        <source>Wait for their approval, or enter the code they provide:</source>
        <translation>承認を待つか、パートナーから伝えられたコードを入力してください:</translation>
    </message>
    <message>
        <source>Type Here</source>
        <translation>ここに入力</translation>
    </message>
    <message>
        <source>Pause for:</source>
        <translation>一時停止する時間:</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>見守りパートナーを追加</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>このプランにはすでに保留中のリクエストがあります。新しいリクエストを作成すると、既存のリクエストはキャンセルされます。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>リクエスト中...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pause plan '%1'</source>
        <translation>プラン '%1' を一時停止</translation>
    </message>
    <message>
        <source>Edit the allowlist of plan '%1'</source>
        <translation>プラン '%1' の許可リストを編集</translation>
    </message>
    <message>
        <source>Edit plan '%1'</source>
        <translation>プラン '%1' を編集</translation>
    </message>
    <message>
        <source>Stop plan '%1'</source>
        <translation>プラン '%1' を停止</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 s.</source>
        <translation>パスワードの入力ミスが多すぎます。%1 秒後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>The characters do not match.</source>
        <translation>文字が一致しません。</translation>
    </message>
    <message>
        <source>Failed to send request: %1</source>
        <translation>リクエストを送信できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>PendingApprovalDialog</name>
    <message>
        <source>Pending Approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>リクエストが承認されました</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>リクエストが拒否されました</translation>
    </message>
    <message>
        <source>Code accepted.</source>
        <translation>コードが承認されました。</translation>
    </message>
    <message>
        <source>This plan has changes pending approval from an accountability partner.</source>
        <translation>このプランには、見守りパートナーの承認待ちの変更があります。</translation>
    </message>
    <message>
        <source>Enter code from partner, or wait for their approval:</source>
        <translation>パートナーから受け取ったコードを入力するか、承認を待ってください:</translation>
    </message>
    <message>
        <source>Enter code here</source>
        <translation>ここにコードを入力</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>リクエストをキャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source> (copy)</source>
        <translation> (コピー)</translation>
    </message>
</context>
<context>
    <name>PlanBreaksWindow</name>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve skipping this break.</source>
        <translation>このプランには強制保護が設定されています。この休憩のスキップを承認するよう、見守りパートナーにリクエストしてください。</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve postponing this break.</source>
        <translation>このプランには強制保護が設定されています。この休憩の延期を承認するよう、見守りパートナーにリクエストしてください。</translation>
    </message>
    <message>
        <source>Your plan has enforced protection. Request your accountability partner to approve stopping this plan.</source>
        <translation>このプランには強制保護が設定されています。このプランの停止を承認するよう、見守りパートナーにリクエストしてください。</translation>
    </message>
    <message>
        <source>Skip Break</source>
        <translation>休憩をスキップ</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>時間を延長</translation>
    </message>
    <message>
        <source>Stop Plan</source>
        <translation>プランを停止</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>停止コードをリクエスト</translation>
    </message>
    <message>
        <source>Postpone or Skip?</source>
        <translation>延期またはスキップしますか?</translation>
    </message>
    <message>
        <source>Skip?</source>
        <translation>スキップしますか?</translation>
    </message>
    <message>
        <source>Postpone?</source>
        <translation>延期しますか?</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Do you want to postpone or skip the break?</source>
        <translation>休憩を延期またはスキップしますか?</translation>
    </message>
    <message>
        <source>Do you want to skip the break?</source>
        <translation>休憩をスキップしますか?</translation>
    </message>
    <message>
        <source>Do you want to postpone the break?</source>
        <translation>休憩を延期しますか?</translation>
    </message>
    <message>
        <source>Set postpone length</source>
        <translation>延期する時間を設定</translation>
    </message>
    <message>
        <source>Set postpone length:</source>
        <translation>延期する時間を設定:</translation>
    </message>
    <message>
        <source>Stop Plan?</source>
        <translation>プランを停止しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop this plan? This will disable the plan completely.</source>
        <translation>このプランを停止してもよろしいですか? プランは完全に無効になります。</translation>
    </message>
    <message>
        <source>You already have a pending request for this plan. Creating a new request will cancel the existing one.</source>
        <translation>このプランにはすでに保留中のリクエストがあります。新しいリクエストを作成すると、既存のリクエストはキャンセルされます。</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>ユーザーを待機中</translation>
    </message>
    <message>
        <source>Take a break!</source>
        <translation>休憩しましょう!</translation>
    </message>
    <message>
        <source>You can work again in %1.</source>
        <translation>%1 後に作業を再開できます。</translation>
    </message>
    <message>
        <source>Skip available in %1</source>
        <translation>%1 後にスキップ可能</translation>
    </message>
    <message>
        <source>(Touch mouse to continue)</source>
        <translation>(マウスに触れると続行します)</translation>
    </message>
</context>
<context>
    <name>PlanConfirmationWindow</name>
    <message>
        <source>Confirm action</source>
        <translation>操作の確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>PlanDetailsPage</name>
    <message>
        <source>Plan Infomation</source>
        <translation>プラン情報</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>プラン名</translation>
    </message>
    <message>
        <source>Type your plan name here</source>
        <translation>ここにプラン名を入力</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>同じ名前のプランがすでに存在します</translation>
    </message>
    <message>
        <source>Plan name cannot be changed while the plan is enabled and you have accountability partners.</source>
        <translation>プランが有効で見守りパートナーがいる間は、プラン名を変更できません。</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Type a description here</source>
        <translation>ここに説明を入力</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>状態の変化</translation>
    </message>
    <message>
        <source>Time Goal Usage</source>
        <translation>時間目標の使用状況</translation>
    </message>
    <message>
        <source>Time Limit Usage</source>
        <translation>時間制限の使用状況</translation>
    </message>
    <message>
        <source>Soon Starting</source>
        <translation>まもなく開始</translation>
    </message>
    <message>
        <source>Soon Ending</source>
        <translation>まもなく終了</translation>
    </message>
    <message>
        <source>Fixed Intervals</source>
        <translation>定期通知</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>タイマーを表示</translation>
    </message>
    <message>
        <source>Idle Timeout</source>
        <translation>アイドルタイムアウト</translation>
    </message>
    <message>
        <source>Sync to Devices:</source>
        <translation>同期するデバイス:</translation>
    </message>
    <message>
        <source>Punish Me! (Websites)</source>
        <translation>お仕置きモード! (Web サイト)</translation>
    </message>
    <message>
        <source>You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>ブロックが繰り返されると、お仕置きとしてインターネットが使えなくなります (アプリのブロック方法を使用)。注意! 作業内容が失われる可能性があります!</translation>
    </message>
    <message>
        <source>Punish Me! (Applications)</source>
        <translation>お仕置きモード! (アプリケーション)</translation>
    </message>
    <message>
        <source>You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!</source>
        <translation>ブロックが繰り返されると、お仕置きとしてアプリが使えなくなります (アプリのブロック方法を使用)。注意! 作業内容が失われる可能性があります!</translation>
    </message>
    <message>
        <source>Number of blocks</source>
        <translation>ブロック回数</translation>
    </message>
    <message>
        <source>Reoffence window (hh:mm)</source>
        <translation>再違反の判定期間 (hh:mm)</translation>
    </message>
    <message>
        <source>Punishment duration (hh:mm)</source>
        <translation>お仕置きの継続時間 (hh:mm)</translation>
    </message>
</context>
<context>
    <name>PlanDuties</name>
    <message>
        <source>Screen Time Alert</source>
        <translation>スクリーンタイム警告</translation>
    </message>
    <message>
        <source>You've been at the screen for %1h %2m today.</source>
        <translation>今日は %1 時間 %2 分画面に向かっています。</translation>
    </message>
    <message>
        <source>Pomodoro ending in 30s</source>
        <translation>ポモドーロ終了まで 30 秒</translation>
    </message>
    <message>
        <source>Session ends in %1.</source>
        <translation>セッション終了まで %1。</translation>
    </message>
    <message>
        <source>Session ends in 30s.</source>
        <translation>セッション終了まで 30 秒。</translation>
    </message>
    <message>
        <source>Break starting in 1 minute.</source>
        <translation>1 分後に休憩が始まります。</translation>
    </message>
    <message>
        <source>Break starting in 5 minutes.</source>
        <translation>5 分後に休憩が始まります。</translation>
    </message>
    <message>
        <source>5m usage left</source>
        <translation>残り使用時間 5 分</translation>
    </message>
    <message>
        <source>1m usage left</source>
        <translation>残り使用時間 1 分</translation>
    </message>
    <message>
        <source>30s usage left</source>
        <translation>残り使用時間 30 秒</translation>
    </message>
    <message>
        <source>10s usage left</source>
        <translation>残り使用時間 10 秒</translation>
    </message>
    <message>
        <source>5m goal left</source>
        <translation>目標まで残り 5 分</translation>
    </message>
    <message>
        <source>Goal started!</source>
        <translation>目標を開始しました!</translation>
    </message>
    <message>
        <source>Goal achieved!</source>
        <translation>目標を達成しました!</translation>
    </message>
    <message>
        <source>Launch started
%1 allowed</source>
        <translation>起動を開始しました
%1 使用可能</translation>
    </message>
    <message>
        <source>Launch ended
%1 break</source>
        <translation>起動が終了しました
%1 休憩</translation>
    </message>
    <message>
        <source>Break ended</source>
        <translation>休憩が終了しました</translation>
    </message>
    <message>
        <source>Time limit reset to %1</source>
        <translation>時間制限が %1 にリセットされました</translation>
    </message>
    <message>
        <source>Time goal reset to %1</source>
        <translation>時間目標が %1 にリセットされました</translation>
    </message>
    <message>
        <source>Reset pause/launch allowances</source>
        <translation>一時停止/起動の許容回数をリセット</translation>
    </message>
    <message>
        <source>Starting in 30s</source>
        <translation>30 秒後に開始</translation>
    </message>
    <message>
        <source>Starting in 5 minutes</source>
        <translation>5 分後に開始</translation>
    </message>
    <message>
        <source>Pause ends in %1 seconds.</source>
        <translation>一時停止はあと %1 秒で終了します。</translation>
    </message>
    <message>
        <source>Browser was blocked because the URL could not be obtained. Please stop plans and install our addon!</source>
        <translation>URL を取得できなかったため、ブラウザーをブロックしました。プランを停止して、アドオンをインストールしてください!</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Clipboard commands protected</source>
        <translation>クリップボードのコマンドは保護されています</translation>
    </message>
    <message>
        <source>Action protected by %1!</source>
        <translation>この操作は %1 によって保護されています!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan is enabled!</source>
        <translation>プランが有効な間、%1 はブロックされます!</translation>
    </message>
    <message>
        <source>No date and time changes allowed while any plan running!</source>
        <translation>プランの実行中は日付と時刻を変更できません!</translation>
    </message>
    <message>
        <source>%1 blocked while any plan running!</source>
        <translation>プランの実行中、%1 はブロックされます!</translation>
    </message>
</context>
<context>
    <name>PlanEdits</name>
    <message>
        <source>Cannot edit plan while another plan being edited.</source>
        <translation>別のプランの編集中は、プランを編集できません。</translation>
    </message>
    <message>
        <source>Cannot Edit Plan</source>
        <translation>プランを編集できません</translation>
    </message>
</context>
<context>
    <name>PlanEngine</name>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Browser was blocked because website block failed.</source>
        <translation>Web サイトのブロックに失敗したため、ブラウザーをブロックしました。</translation>
    </message>
    <message>
        <source>Killed process</source>
        <translation>プロセスを強制終了しました</translation>
    </message>
    <message>
        <source>%1 punishment remaining</source>
        <translation>お仕置きの残り時間: %1</translation>
    </message>
    <message>
        <source>Punisher is active</source>
        <translation>お仕置きモードが有効です</translation>
    </message>
    <message>
        <source>Block attempt %1 of %2</source>
        <translation>ブロック試行 %1 / %2 回目</translation>
    </message>
    <message>
        <source>Cleared clipboard</source>
        <translation>クリップボードを消去しました</translation>
    </message>
</context>
<context>
    <name>PlanList</name>
    <message>
        <source>You have reached your maximum number of plans!</source>
        <translation>プランの最大数に達しました!</translation>
    </message>
</context>
<context>
    <name>PlanProtectionHandler</name>
    <message>
        <source>Enforced</source>
        <translation>強制</translation>
    </message>
</context>
<context>
    <name>PlanWizard</name>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before closing.</source>
        <translation>'%1' という名前のプランはすでに存在します。閉じる前にプランの名前を変更してください。</translation>
    </message>
    <message>
        <source>A plan with the name '%1' already exists. Please rename the plan before saving.</source>
        <translation>'%1' という名前のプランはすでに存在します。保存する前にプランの名前を変更してください。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>These changes will require approval from an accountability partner before they can be applied.</source>
        <translation>これらの変更を適用するには、見守りパートナーの承認が必要です。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?</source>
        <translation>すべてのアプリケーションをブロックするよう選択しましたが、許可リストにアプリケーションがありません。すべてのアプリケーションをブロックしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>PlansListRowDelegate</name>
    <message>
        <source>Cannot change plan status while it's being edited!</source>
        <translation>編集中のプランの状態は変更できません!</translation>
    </message>
    <message>
        <source>Cannot start plan with no schedule selected!</source>
        <translation>スケジュールが選択されていないプランは開始できません!</translation>
    </message>
    <message>
        <source>Cannot start plan with no type selected!</source>
        <translation>種類が選択されていないプランは開始できません!</translation>
    </message>
    <message>
        <source>Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.</source>
        <translation>このプランは強制モードの開始前期間中のため停止できません。プランは %1 後に開始します。</translation>
    </message>
    <message>
        <source>active</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>on standby</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>on break</source>
        <translation>休憩中</translation>
    </message>
    <message>
        <source>Plan has enforced protection whilst %1 and cannot be stopped.</source>
        <translation>このプランは%1のため強制保護されており、停止できません。</translation>
    </message>
    <message>
        <source>Cannot start enforced plan with no end!</source>
        <translation>終了のない強制プランは開始できません!</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Postpone Again</source>
        <translation>再度延期</translation>
    </message>
    <message>
        <source>Pause Again</source>
        <translation>再度一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>時間をリセット</translation>
    </message>
    <message>
        <source>Reset Launches</source>
        <translation>起動回数をリセット</translation>
    </message>
    <message>
        <source>Reset Breaks</source>
        <translation>休憩をリセット</translation>
    </message>
    <message>
        <source>Extend Time</source>
        <translation>時間を延長</translation>
    </message>
    <message>
        <source>Break Now</source>
        <translation>今すぐ休憩</translation>
    </message>
    <message>
        <source>Skip Time</source>
        <translation>時間をスキップ</translation>
    </message>
    <message>
        <source>Skip Delay</source>
        <translation>待機をスキップ</translation>
    </message>
    <message>
        <source>Add Site to %1</source>
        <translation>%1 にサイトを追加</translation>
    </message>
    <message>
        <source>Add App to %1</source>
        <translation>%1 にアプリを追加</translation>
    </message>
    <message>
        <source>Add Site to Whitelist</source>
        <translation>許可リストにサイトを追加</translation>
    </message>
    <message>
        <source>Add App to Whitelist</source>
        <translation>許可リストにアプリを追加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>タイマーを非表示</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>タイマーを表示</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>停止コードをリクエスト</translation>
    </message>
    <message>
        <source>Submit to Library</source>
        <translation>ライブラリに投稿</translation>
    </message>
    <message>
        <source>Not allowed to edit plan with large target list while plans enabled.</source>
        <translation>プランが有効な間は、対象リストの大きいプランは編集できません。</translation>
    </message>
    <message>
        <source>You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.</source>
        <translation>見守りパートナーがいる間は、有効なプランの名前を変更できません。名前を変更するには、先にプランを停止してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this plan?</source>
        <translation>このプランを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Please set a description for the plan before submission.</source>
        <translation>投稿する前にプランの説明を入力してください。</translation>
    </message>
    <message>
        <source>This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?</source>
        <translation>プランを Zelmora ライブラリに投稿します。承認されると Zelmora コミュニティで利用できるようになります。よろしいですか?</translation>
    </message>
    <message>
        <source>Plan submitted to the Library successfully. Thank you for your contribution!</source>
        <translation>プランをライブラリに投稿しました。ご協力ありがとうございます!</translation>
    </message>
    <message>
        <source>Plan could not be submitted to the Library.</source>
        <translation>プランをライブラリに投稿できませんでした。</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>コンピューターをブロック</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enforced</source>
        <translation>強制</translation>
    </message>
    <message>
        <source>Plan actions</source>
        <translation>プランの操作</translation>
    </message>
    <message>
        <source>Edit plan</source>
        <translation>プランを編集</translation>
    </message>
    <message>
        <source>Name your plan</source>
        <translation>プラン名を入力</translation>
    </message>
    <message>
        <source>A plan with this name already exists</source>
        <translation>同じ名前のプランがすでに存在します</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansListView</name>
    <message>
        <source>Plans</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     名前</translation>
    </message>
    <message>
        <source>Websites</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Set skip length</source>
        <translation>スキップする時間を設定</translation>
    </message>
    <message>
        <source>Skip length:</source>
        <translation>スキップする時間:</translation>
    </message>
</context>
<context>
    <name>PlansPage</name>
    <message>
        <source>%1 use, %2 break</source>
        <translation>使用 %1、休憩 %2</translation>
    </message>
    <message>
        <source>No time left</source>
        <translation>残り時間なし</translation>
    </message>
    <message>
        <source>Goal achieved</source>
        <translation>目標を達成しました</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>集中しましょう</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>ルールが設定されていません</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>すべての起動 (%1 回) を使用しました</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>%1 break</source>
        <translation>休憩 %1</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>休憩の残り %1</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>アイドルリセットまで %1</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%2 後に休憩 %1</translation>
    </message>
    <message>
        <source>(Every %1)</source>
        <translation>(%1 ごと)</translation>
    </message>
    <message>
        <source>%1 break every %2</source>
        <translation>%2 ごとに休憩 %1</translation>
    </message>
    <message>
        <source>(%1 used)</source>
        <translation>(%1 使用済み)</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>延期の残り %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>一時停止の残り %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>遅延停止まで %1</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>ユーザーを待機中</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>スケジュールが選択されていません</translation>
    </message>
    <message>
        <source>
(Plan not enabled)</source>
        <translation>
(プランは無効です)</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%2の開始まで %1</translation>
    </message>
    <message>
        <source>%1 until break end</source>
        <translation>休憩終了まで %1</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%2の終了まで %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>開始の待機 %1</translation>
    </message>
    <message>
        <source>%1 short break</source>
        <translation>短い休憩 %1</translation>
    </message>
    <message>
        <source>%1 long break</source>
        <translation>長い休憩 %1</translation>
    </message>
    <message>
        <source>Active all day</source>
        <translation>終日有効</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>%1 until end of time interval</source>
        <translation>時間区間の終了まで %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>セッションの残り %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>スケジュールが設定されていません</translation>
    </message>
    <message>
        <source>Expired on %1</source>
        <translation>%1 に期限切れ</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>プラン終了: %1</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>今日のセッションはありません</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>次のセッションまで %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>%2 日中 %1 日目</translation>
    </message>
    <message>
        <source>No password set</source>
        <translation>パスワード未設定</translation>
    </message>
    <message>
        <source>Active password set</source>
        <translation>有効時のパスワード設定済み</translation>
    </message>
    <message>
        <source>%1 active delay</source>
        <translation>有効時の遅延 %1</translation>
    </message>
    <message>
        <source>Inactive password set</source>
        <translation>待機時のパスワード設定済み</translation>
    </message>
    <message>
        <source>%1 inactive delay</source>
        <translation>待機時の遅延 %1</translation>
    </message>
    <message>
        <source>Enforced mode enabled</source>
        <translation>強制モード有効</translation>
    </message>
    <message>
        <source>%1 postpone enabled</source>
        <translation>延期 %1 有効</translation>
    </message>
    <message>
        <source>%1 pause enabled</source>
        <translation>一時停止 %1 有効</translation>
    </message>
    <message>
        <source>Postpone break enabled</source>
        <translation>休憩の延期が有効</translation>
    </message>
    <message>
        <source>Pausing enabled</source>
        <translation>一時停止が有効</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>Assigned Plans</source>
        <translation>割り当て済みプラン</translation>
    </message>
    <message>
        <source>Manage Your Plans</source>
        <translation>プランの管理</translation>
    </message>
    <message>
        <source>Add a Plan</source>
        <translation>プランを追加</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Quick Setup</source>
        <translation>クイックセットアップ</translation>
    </message>
    <message>
        <source>✉ Subscribed to updates</source>
        <translation>✉ 更新情報を購読中</translation>
    </message>
    <message>
        <source>✉ Subscribe to updates</source>
        <translation>✉ 更新情報を購読</translation>
    </message>
    <message>
        <source>✓ You've been unsubscribed.</source>
        <translation>✓ 購読を解除しました。</translation>
    </message>
    <message>
        <source>✓ Preferences updated!</source>
        <translation>✓ 設定を更新しました!</translation>
    </message>
    <message>
        <source>✓ You're subscribed! Thanks for staying in the loop.</source>
        <translation>✓ 購読しました! 最新情報をお届けします。</translation>
    </message>
    <message>
        <source>Stay in the loop - get product updates, tips &amp; blog posts</source>
        <translation>最新情報を受け取る - 製品の更新情報、ヒント、ブログ記事</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>購読</translation>
    </message>
    <message>
        <source>Choose what you'd like to receive:</source>
        <translation>受け取りたい内容を選択してください:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Product Updates (New Features &amp; Releases)</source>
        <translation>製品の更新情報 (新機能とリリース)</translation>
    </message>
    <message>
        <source>Blog Posts &amp; Tips</source>
        <translation>ブログ記事とヒント</translation>
    </message>
    <message>
        <source>Beta Testing (Early Access to New Features)</source>
        <translation>ベータテスト (新機能への早期アクセス)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You don't have any plans yet.

Click 'Quick Setup' to get started in under a minute,
or 'Add a Plan' to create one from scratch.</source>
        <translation>プランはまだありません。

[クイックセットアップ] をクリックすると 1 分以内に始められます。
または [プランを追加] で一から作成できます。</translation>
    </message>
    <message>
        <source>Delete Plans</source>
        <translation>プランを削除</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Uncheck any plans you want to keep:</source>
        <translation>残しておきたいプランのチェックを外してください:</translation>
    </message>
    <message>
        <source>unlimited launches</source>
        <translation>起動回数無制限</translation>
    </message>
    <message numerus="yes">
        <source>%n launches</source>
        <translation>
            <numerusform>起動 %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 use until</source>
        <translation>休憩まで使用 %1</translation>
    </message>
    <message>
        <source>%1/unlimited launches</source>
        <translation>起動 %1/無制限</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n launches</source>
        <translation>
            <numerusform>起動 %1/%n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goal set</source>
        <translation>目標 %1 を設定済み</translation>
    </message>
    <message>
        <source>%1 limit set</source>
        <translation>制限 %1 を設定済み</translation>
    </message>
    <message>
        <source>%1 break until
Pomodoro %2 of %3</source>
        <translation>休憩 残り %1
ポモドーロ %2/%3 まで</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>集中 残り %1 (次は休憩 %2)
ポモドーロ %3/%4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>終了まで %1
ポモドーロ %2/%3</translation>
    </message>
    <message numerus="yes">
        <source>%n x %1 pomodoro</source>
        <translation>
            <numerusform>%1 のポモドーロ × %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pomodoros per set</source>
        <translation>
            <numerusform>1 セットあたり %n ポモドーロ</numerusform>
        </translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>%1 until start time</source>
        <translation>開始時刻まで %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>Active protection: %n random chars</source>
        <translation>
            <numerusform>実行中の保護: ランダム文字 %n 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inactive protection: %n random chars</source>
        <translation>
            <numerusform>待機中の保護: ランダム文字 %n 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n postpones used</source>
        <translation>
            <numerusform>延期 %1/%n 回使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n pauses used</source>
        <translation>
            <numerusform>一時停止 %1/%n 回使用</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing</source>
        <translation>プランの実行中は停止できなくなります。内容を十分に理解したうえで設定してください</translation>
    </message>
    <message>
        <source>You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.</source>
        <translation>プランの待機中は停止できなくなります。前のページで終了日を設定してください。</translation>
    </message>
    <message>
        <source>You will NOT be able to skip a break screen. Please be sure you know what you are doing</source>
        <translation>休憩画面をスキップできなくなります。内容を十分に理解したうえで設定してください</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Protection when active</source>
        <translation>実行中の保護</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while active</source>
        <translation>実行中にプランを停止するためのチャレンジ</translation>
    </message>
    <message>
        <source>Stop delay when active (hh:mm)</source>
        <translation>実行中の停止遅延 (hh:mm)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Apply active protection before start (hh:mm)</source>
        <translation>開始前に実行中の保護を適用 (hh:mm)</translation>
    </message>
    <message>
        <source>Uses active protection during run-up to scheduled start whilst on standby</source>
        <translation>待機中、予定された開始までの準備期間にも実行中の保護を使用します</translation>
    </message>
    <message>
        <source>Protection when on standby</source>
        <translation>待機中の保護</translation>
    </message>
    <message>
        <source>Challenge to stop the plan while on standby</source>
        <translation>待機中にプランを停止するためのチャレンジ</translation>
    </message>
    <message>
        <source>Stop delay when on standby (hh:mm)</source>
        <translation>待機中の停止遅延 (hh:mm)</translation>
    </message>
    <message>
        <source>Waiting period before the plan actually stops</source>
        <translation>プランが実際に停止するまでの待機時間</translation>
    </message>
    <message>
        <source>Disallowed</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>休憩のスキップ</translation>
    </message>
    <message>
        <source>Challenge to skip a break screen</source>
        <translation>休憩画面をスキップするためのチャレンジ</translation>
    </message>
    <message>
        <source>Skip limit (Per day)</source>
        <translation>スキップの上限 (1 日あたり)</translation>
    </message>
    <message>
        <source>Maximum number of break skips allowed per day</source>
        <translation>1 日に許可される休憩スキップの最大回数</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Postpone break</source>
        <translation>休憩の延期</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Challenge to postpone a break screen</source>
        <translation>休憩画面を延期するためのチャレンジ</translation>
    </message>
    <message>
        <source>Challenge to pause the plan</source>
        <translation>プランを一時停止するためのチャレンジ</translation>
    </message>
    <message>
        <source>Postpone break limit (Per day)</source>
        <translation>休憩の延期の上限 (1 日あたり)</translation>
    </message>
    <message>
        <source>Pause limit (Per day)</source>
        <translation>一時停止の上限 (1 日あたり)</translation>
    </message>
    <message>
        <source>Maximum number of break postpones per day</source>
        <translation>1 日あたりの休憩延期の最大回数</translation>
    </message>
    <message>
        <source>Maximum number of pauses allowed per day</source>
        <translation>1 日に許可される一時停止の最大回数</translation>
    </message>
    <message>
        <source>Postpone break length (hh:mm)</source>
        <translation>休憩の延期時間 (hh:mm)</translation>
    </message>
    <message>
        <source>Pause length (hh:mm)</source>
        <translation>一時停止の時間 (hh:mm)</translation>
    </message>
    <message>
        <source>Maximum duration of each break postpone</source>
        <translation>休憩の延期 1 回あたりの最大時間</translation>
    </message>
    <message>
        <source>Maximum duration of each pause</source>
        <translation>一時停止 1 回あたりの最大時間</translation>
    </message>
    <message>
        <source>Add to whitelist</source>
        <translation>許可リストに追加</translation>
    </message>
    <message>
        <source>Challenge to add sites or apps while plan is enabled</source>
        <translation>プランが有効な間にサイトやアプリを追加するためのチャレンジ</translation>
    </message>
    <message>
        <source>Edit protection</source>
        <translation>編集の保護</translation>
    </message>
    <message>
        <source>Challenge to edit the plan in any state or delete when stopped</source>
        <translation>プランを編集する (どの状態でも) または停止中に削除するためのチャレンジ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>ProtectionRow</name>
    <message>
        <source>Enforced</source>
        <translation>強制</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>保護なし</translation>
    </message>
    <message>
        <source>Random Chars</source>
        <translation>ランダム文字</translation>
    </message>
    <message>
        <source>Password Set</source>
        <translation>パスワード設定済み</translation>
    </message>
    <message>
        <source>Random Characters</source>
        <translation>ランダム文字</translation>
    </message>
    <message>
        <source>Custom Password</source>
        <translation>カスタムパスワード</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>完全一致</translation>
    </message>
    <message>
        <source>If you make a typo you'll have to start again!</source>
        <translation>入力を間違えると最初からやり直しになります!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Focus session</source>
        <translation>集中セッション</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>ブロックリスト</translation>
    </message>
    <message>
        <source>Limit List</source>
        <translation>制限リスト</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Goal List</source>
        <translation>目標リスト</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>時間制限</translation>
    </message>
    <message>
        <source>Launch Limit</source>
        <translation>起動制限</translation>
    </message>
    <message>
        <source>Screen Break</source>
        <translation>スクリーン休憩</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目標</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>(contains %1)</source>
        <translation>(%1 を含む)</translation>
    </message>
    <message>
        <source>(starts with %1)</source>
        <translation>(%1 で始まる)</translation>
    </message>
    <message>
        <source>(ends with %1)</source>
        <translation>(%1 で終わる)</translation>
    </message>
    <message>
        <source>wildcard/regex</source>
        <translation>ワイルドカード/正規表現</translation>
    </message>
    <message>
        <source>%1 matches %2</source>
        <translation>%1 が %2 に一致</translation>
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
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1h</source>
        <comment>short hours</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <comment>time duration</comment>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1d</source>
        <comment>short days</comment>
        <translation>%1日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>time duration</comment>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>%1 minute </source>
        <translation>%1 分 </translation>
    </message>
    <message>
        <source>%1 minutes </source>
        <translation>%1 分 </translation>
    </message>
    <message>
        <source>%1 hours </source>
        <translation>%1 時間 </translation>
    </message>
    <message>
        <source>%1 hour </source>
        <translation>%1 時間 </translation>
    </message>
    <message>
        <source>%1 day </source>
        <translation>%1 日 </translation>
    </message>
    <message>
        <source>%1 days </source>
        <translation>%1 日 </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) </source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 週間 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <comment>duration</comment>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>クリップボードにコピーしました!</translation>
    </message>
    <message>
        <source> (copy)</source>
        <translation> (コピー)</translation>
    </message>
    <message>
        <source> (copy %1)</source>
        <translation> (コピー %1)</translation>
    </message>
    <message>
        <source>Begin work!</source>
        <translation>作業を始めましょう!</translation>
    </message>
    <message>
        <source>Plan started</source>
        <translation>プランを開始しました</translation>
    </message>
    <message>
        <source>Plan completed. Well done!</source>
        <translation>プランが完了しました。お疲れさまでした!</translation>
    </message>
    <message>
        <source>Plan stopped</source>
        <translation>プランを停止しました</translation>
    </message>
    <message>
        <source>Plan expired</source>
        <translation>プランの期限が切れました</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>休憩の時間です</translation>
    </message>
    <message>
        <source>Plan on standby</source>
        <translation>プランは待機中です</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>ユーザーを待機中</translation>
    </message>
    <message>
        <source>Waiting for activity</source>
        <translation>アクティビティを待機中</translation>
    </message>
    <message>
        <source>Plan paused</source>
        <translation>プランを一時停止しました</translation>
    </message>
    <message>
        <source>Break time</source>
        <translation>休憩時間</translation>
    </message>
    <message>
        <source>Plan updated</source>
        <translation>プランを更新しました</translation>
    </message>
</context>
<context>
    <name>QuickDurationEditor</name>
    <message>
        <source>+%1m</source>
        <translation>+%1 分</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>QuickTimeEditor</name>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>QuickTimeScheduleWindow</name>
    <message>
        <source>Delay before start</source>
        <translation>開始までの待機時間</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>集中セッション</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>%1 後にスクリーン休憩</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>停止時に再表示</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>集中セッションの時間</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>セッションの長さ</translation>
    </message>
</context>
<context>
    <name>QuickTimerButtons</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QuickTimerMinimumTip</name>
    <message>
        <source>You cannot set a time period that is less than the previous one: %1</source>
        <translation>前の期間より短い期間は設定できません: %1</translation>
    </message>
</context>
<context>
    <name>QuitHandler</name>
    <message>
        <source>You are not allowed to shutdown %1.</source>
        <translation>%1 を終了することは許可されていません。</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 as it's still loading.</source>
        <translation>%1 はまだ読み込み中のため終了できません。</translation>
    </message>
    <message>
        <source>Cannot shutdown %1 unless all plans are disabled.</source>
        <translation>すべてのプランを無効にしない限り、%1 を終了できません。</translation>
    </message>
</context>
<context>
    <name>RuleTypeBreakPage</name>
    <message>
        <source>Plan Type (Screen Breaks)</source>
        <translation>プランの種類 (スクリーン休憩)</translation>
    </message>
    <message>
        <source>Break Length (hh:mm)</source>
        <translation>休憩の長さ (hh:mm)</translation>
    </message>
    <message>
        <source>How long do you want to take a break for?</source>
        <translation>どのくらいの時間休憩しますか?</translation>
    </message>
    <message>
        <source>Break Every (hh:mm)</source>
        <translation>休憩の間隔 (hh:mm)</translation>
    </message>
    <message>
        <source>Breaks will occur after this period of time using your computer/distractions.</source>
        <translation>コンピューターや気が散るものをこの時間使用すると休憩が入ります。</translation>
    </message>
    <message>
        <source>Minimum Break (hh:mm)</source>
        <translation>最短休憩時間 (hh:mm)</translation>
    </message>
    <message>
        <source>Skip won't be available until this time has passed. Set to 0 for no minimum.</source>
        <translation>この時間が経過するまでスキップはできません。最短時間を設けない場合は 0 に設定します。</translation>
    </message>
</context>
<context>
    <name>RuleTypeJustBlockPage</name>
    <message>
        <source>Plan Type (Stay Focused)</source>
        <translation>プランの種類 (集中)</translation>
    </message>
    <message>
        <source>This plan will simply block your chosen apps/sites, whenever it is active.</source>
        <translation>このプランは、有効な間、選択したアプリ/サイトをブロックします。</translation>
    </message>
</context>
<context>
    <name>RuleTypeLaunchLimitPage</name>
    <message>
        <source>Plan Type (Train Habits)</source>
        <translation>プランの種類 (習慣づくり)</translation>
    </message>
    <message>
        <source>Limit your launches (uses) of your chosen apps/site.</source>
        <translation>選択したアプリ/サイトの起動 (使用) 回数を制限します。</translation>
    </message>
    <message>
        <source>Maximum launches per day</source>
        <translation>1 日の最大起動回数</translation>
    </message>
    <message>
        <source>How many times you can use (launch) the sites/apps in one day.</source>
        <translation>1 日にサイト/アプリを使用 (起動) できる回数。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Maximum time per launch (hh:mm)</source>
        <translation>1 回の起動あたりの最大時間 (hh:mm)</translation>
    </message>
    <message>
        <source>How long you can use the sites/apps each time.</source>
        <translation>毎回サイト/アプリを使用できる時間。</translation>
    </message>
    <message>
        <source>Launch inactivity time out (hh:mm)</source>
        <translation>起動の無操作タイムアウト (hh:mm)</translation>
    </message>
    <message>
        <source>Launch will automatically end after this time if you didn't use the sites/apps.</source>
        <translation>サイト/アプリを使用しなかった場合、この時間が経過すると起動は自動的に終了します。</translation>
    </message>
    <message>
        <source>Minimum break time after launch (hh:mm)</source>
        <translation>起動後の最短休憩時間 (hh:mm)</translation>
    </message>
    <message>
        <source>How long you have to wait before using the sites/apps again.</source>
        <translation>サイト/アプリを再び使用できるようになるまでの待ち時間。</translation>
    </message>
</context>
<context>
    <name>RuleTypePage</name>
    <message>
        <source>Choose a Plan Type</source>
        <translation>プランの種類を選択</translation>
    </message>
    <message>
        <source>Stay Focused</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>時間制限</translation>
    </message>
    <message>
        <source>Train Habits</source>
        <translation>習慣づくり</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>スクリーン休憩</translation>
    </message>
    <message>
        <source>Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.</source>
        <translation>コンピューターへのアクセスをすべてブロックします。仕事の後や就寝時など、休む時間を確保するのに最適です。</translation>
    </message>
    <message>
        <source>Completely block chosen websites or applications for pure, uninterrupted focus.</source>
        <translation>選択した Web サイトやアプリケーションを完全にブロックし、途切れない集中を実現します。</translation>
    </message>
    <message>
        <source>Set a 'time budget' for using your computer, like 4 hours per day.</source>
        <translation>1 日 4 時間など、コンピューターの使用に「時間の予算」を設定します。</translation>
    </message>
    <message>
        <source>Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.</source>
        <translation>1 時間あたり 15 分など、気が散る Web サイトやアプリケーションに「時間の予算」を設定します。</translation>
    </message>
    <message>
        <source>Build intentional habits by limiting how many times you can launch specific websites or applications each day.</source>
        <translation>特定の Web サイトやアプリケーションを 1 日に起動できる回数を制限して、意識的な習慣を身につけます。</translation>
    </message>
    <message>
        <source>Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.</source>
        <translation>定期的にコンピューターから離れる休憩を強制して、燃え尽きや目の疲れを防ぎ、リフレッシュします。</translation>
    </message>
    <message>
        <source>Limit Computer</source>
        <translation>コンピューターを制限</translation>
    </message>
    <message>
        <source>Block Computer</source>
        <translation>コンピューターをブロック</translation>
    </message>
    <message>
        <source>Limit your computer instead of just specific apps/websites.</source>
        <translation>特定のアプリ/Web サイトだけでなく、コンピューター全体を制限します。</translation>
    </message>
    <message>
        <source>Block your computer instead of just specific apps/websites.</source>
        <translation>特定のアプリ/Web サイトだけでなく、コンピューター全体をブロックします。</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeGoalPage</name>
    <message>
        <source>Plan Type (Time Goal)</source>
        <translation>プランの種類 (時間目標)</translation>
    </message>
</context>
<context>
    <name>RuleTypeTimeLimitPage</name>
    <message>
        <source>Plan Type (Time Limit)</source>
        <translation>プランの種類 (時間制限)</translation>
    </message>
</context>
<context>
    <name>ScheduleModeDaySequencePage</name>
    <message>
        <source>Set Timing Mode (Multi-Day Plan)</source>
        <translation>タイミングモードを設定 (複数日プラン)</translation>
    </message>
    <message>
        <source>The plan will follow the schedule below. Day 1 is the started day of the plan.</source>
        <translation>プランは以下のスケジュールに従います。1 日目はプランを開始した日です。</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>日の一覧に戻る</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>スケジュールを設定</translation>
    </message>
    <message>
        <source>Quick Select</source>
        <translation>クイック選択</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>選択を反転</translation>
    </message>
    <message>
        <source>Odd days</source>
        <translation>奇数日</translation>
    </message>
    <message>
        <source>Even days</source>
        <translation>偶数日</translation>
    </message>
    <message>
        <source>Select Non-empty</source>
        <translation>空でない日を選択</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom Sequence</source>
        <translation>カスタムシーケンス</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Active sequence:</source>
        <translation>有効なシーケンス:</translation>
    </message>
    <message>
        <source>Skip sequence:</source>
        <translation>スキップするシーケンス:</translation>
    </message>
</context>
<context>
    <name>ScheduleModePage</name>
    <message>
        <source>Quick Timer</source>
        <translation>クイックタイマー</translation>
    </message>
    <message>
        <source>Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start.</source>
        <translation>時間を決めて集中セッションを実行します。開始の待機、自動スクリーン休憩、予約開始のオプションがあり、短期集中の作業に最適です。</translation>
    </message>
    <message>
        <source>Weekly Schedule</source>
        <translation>週間スケジュール</translation>
    </message>
    <message>
        <source>Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.</source>
        <translation>集中を自動化しましょう。毎週繰り返すスケジュールを作成して、習慣を身につけ、生産的な時間を自動で確保します。</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>ポモドーロ</translation>
    </message>
    <message>
        <source>Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout.</source>
        <translation>休憩を挟みながら区切られた時間で作業します。この人気のテクニックは、高い集中力を保ち、燃え尽きを防ぐのに役立ちます。</translation>
    </message>
    <message>
        <source>Multi-Day Plan</source>
        <translation>複数日プラン</translation>
    </message>
    <message>
        <source>Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes.</source>
        <translation>日ごとに異なるスケジュールを持つ複数日のプログラムを設計します。特定のプロジェクトやチャレンジ、デジタルデトックスに最適です。</translation>
    </message>
    <message>
        <source>Set Timing Mode</source>
        <translation>タイミングモードを設定</translation>
    </message>
</context>
<context>
    <name>ScheduleModePomodoroPage</name>
    <message>
        <source>Set Timing Mode (Pomodoro)</source>
        <translation>タイミングモードを設定 (ポモドーロ)</translation>
    </message>
    <message>
        <source>Focus on your work for a period of time, then take a break, and repeat.</source>
        <translation>一定時間作業に集中してから休憩し、これを繰り返します。</translation>
    </message>
    <message>
        <source>Pomodoro count</source>
        <translation>ポモドーロの回数</translation>
    </message>
    <message>
        <source>The total number of pomodoro's.</source>
        <translation>ポモドーロの合計回数。</translation>
    </message>
    <message>
        <source>Pomodoro duration</source>
        <translation>ポモドーロの長さ</translation>
    </message>
    <message>
        <source>The duration of each pomodoro. (hh:mm)</source>
        <translation>各ポモドーロの長さ。(hh:mm)</translation>
    </message>
    <message>
        <source>Short break duration</source>
        <translation>短い休憩の長さ</translation>
    </message>
    <message>
        <source>The duration of each short break. (hh:mm)</source>
        <translation>各短い休憩の長さ。(hh:mm)</translation>
    </message>
    <message>
        <source>Pomodoro's per set</source>
        <translation>1 セットあたりのポモドーロ数</translation>
    </message>
    <message>
        <source>After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.</source>
        <translation>1 セットを終えると長い休憩が取れます。効果を得るには、ポモドーロの回数より小さい値にしてください。</translation>
    </message>
    <message>
        <source>Long break duration</source>
        <translation>長い休憩の長さ</translation>
    </message>
    <message>
        <source>How long your break will be after each set (hh:mm)</source>
        <translation>各セット後の休憩の長さ (hh:mm)</translation>
    </message>
    <message>
        <source>Wait for User</source>
        <translation>ユーザーを待つ</translation>
    </message>
    <message>
        <source>Blank screen during breaks</source>
        <translation>休憩中は画面を暗転</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>コンピューターのスリープ/シャットダウン中もカウントダウン</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSchedulePage</name>
    <message>
        <source>Set Timing Mode (Weekly Schedule)</source>
        <translation>タイミングモードを設定 (週間スケジュール)</translation>
    </message>
    <message>
        <source>Set Timing Mode (Weekly Schedule) - %1</source>
        <translation>タイミングモードを設定 (週間スケジュール) - %1</translation>
    </message>
    <message>
        <source>Put your plan on autopilot by using a predefined schedule.</source>
        <translation>あらかじめ決めたスケジュールで、プランを自動運転にします。</translation>
    </message>
    <message>
        <source>Select one or more days to set their schedule.</source>
        <translation>スケジュールを設定する曜日を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Days with schedule already set appear with blue shade.</source>
        <translation>スケジュールが設定済みの曜日は青色で表示されます。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>24/7</source>
        <translation>24/7</translation>
    </message>
    <message>
        <source>Office Hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>週末</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Auto Enable Plan Daily</source>
        <translation>毎日プランを自動的に有効化</translation>
    </message>
    <message>
        <source>Back To Days</source>
        <translation>日の一覧に戻る</translation>
    </message>
    <message>
        <source>Set schedule</source>
        <translation>スケジュールを設定</translation>
    </message>
    <message>
        <source>End Date: %1</source>
        <translation>終了日: %1</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>終了日を設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This action will clear all the existing time intervals data. Are you sure you want to continue?</source>
        <translation>既存の時間帯のデータはすべて消去されます。続行してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>ScheduleModeSimpleTimerPage</name>
    <message>
        <source>Set Timing Mode (Quick Timer)</source>
        <translation>タイミングモードを設定 (クイックタイマー)</translation>
    </message>
    <message>
        <source>The plan will run for the specified duration once started.</source>
        <translation>プランは開始すると、指定した時間だけ実行されます。</translation>
    </message>
    <message>
        <source>Delay before %1</source>
        <translation>%1 までの待機時間</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>集中セッション</translation>
    </message>
    <message>
        <source>Screen break after %1</source>
        <translation>%1 後にスクリーン休憩</translation>
    </message>
    <message>
        <source>Show plan start dialog</source>
        <translation>プラン開始ダイアログを表示</translation>
    </message>
    <message>
        <source>Reshow on stop</source>
        <translation>停止時に再表示</translation>
    </message>
    <message>
        <source>Countdown when computer asleep/shutdown</source>
        <translation>コンピューターのスリープ/シャットダウン中もカウントダウン</translation>
    </message>
    <message>
        <source>Focus session time</source>
        <translation>集中セッションの時間</translation>
    </message>
    <message>
        <source>Session duration</source>
        <translation>セッションの長さ</translation>
    </message>
</context>
<context>
    <name>ScheduleStep</name>
    <message>
        <source>Always On (24/7)</source>
        <translation>常時 (24 時間 365 日)</translation>
    </message>
    <message>
        <source>Plans are active all day, every day</source>
        <translation>プランは毎日終日有効です</translation>
    </message>
    <message>
        <source>Weekdays 9 AM - 5 PM</source>
        <translation>平日 午前 9 時～午後 5 時</translation>
    </message>
    <message>
        <source>Active during typical work hours, Monday to Friday</source>
        <translation>一般的な勤務時間 (月曜～金曜) に有効</translation>
    </message>
    <message>
        <source>Custom Hours</source>
        <translation>カスタム時間</translation>
    </message>
    <message>
        <source>Set your own schedule</source>
        <translation>独自のスケジュールを設定</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>オンデマンド</translation>
    </message>
    <message>
        <source>Start and stop plans manually whenever you want</source>
        <translation>必要なときに手動でプランを開始・停止します</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Choose when your plans should be active.</source>
        <translation>プランを有効にするタイミングを選択してください。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>All plans will be created as disabled. Enable them from the Plans tab when you're ready.</source>
        <translation>すべてのプランは無効の状態で作成されます。準備ができたら [プラン] タブで有効にしてください。</translation>
    </message>
</context>
<context>
    <name>ScheduledStartRow</name>
    <message>
        <source>Scheduled Start</source>
        <translation>予約開始</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Sunday</comment>
        <translation>日</translation>
    </message>
    <message>
        <source>M</source>
        <comment>Monday</comment>
        <translation>月</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Tuesday</comment>
        <translation>火</translation>
    </message>
    <message>
        <source>W</source>
        <comment>Wednesday</comment>
        <translation>水</translation>
    </message>
    <message>
        <source>T</source>
        <comment>Thursday</comment>
        <translation>木</translation>
    </message>
    <message>
        <source>F</source>
        <comment>Friday</comment>
        <translation>金</translation>
    </message>
    <message>
        <source>S</source>
        <comment>Saturday</comment>
        <translation>土</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Accountability</source>
        <translation>見守り</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zelmora may need to restart in order to make this change.</source>
        <translation>この変更を行うには、Zelmora の再起動が必要な場合があります。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SeverityStep</name>
    <message>
        <source>Gentle Reminders</source>
        <translation>やさしいリマインダー</translation>
    </message>
    <message>
        <source>Time limit of 1 hour per day. No password protection. Easy to pause or stop.</source>
        <translation>1 日 1 時間の時間制限。パスワード保護なし。一時停止や停止が簡単です。</translation>
    </message>
    <message>
        <source>Firm but Flexible</source>
        <translation>厳しめだが柔軟</translation>
    </message>
    <message>
        <source>Time limit of 30 minutes per day. Random password protection. Limited pauses.</source>
        <translation>1 日 30 分の時間制限。ランダムパスワードによる保護。一時停止は回数制限あり。</translation>
    </message>
    <message>
        <source>Lock it Down</source>
        <translation>完全ロック</translation>
    </message>
    <message>
        <source>Complete block with strong password protection. No pauses or workarounds.</source>
        <translation>強力なパスワード保護による完全なブロック。一時停止や抜け道はありません。</translation>
    </message>
    <message>
        <source>Choose how strictly your plans should enforce blocking.</source>
        <translation>プランでブロックをどの程度厳しく適用するかを選択してください。</translation>
    </message>
    <message>
        <source>You can always adjust these settings later for each plan individually.</source>
        <translation>これらの設定は、後でプランごとにいつでも調整できます。</translation>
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
        <translation> か月</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> 週</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>h</source>
        <translation>時間</translation>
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
        <translation>ミリ秒</translation>
    </message>
</context>
<context>
    <name>StatisticsChartPanel</name>
    <message>
        <source>On-Screen Time</source>
        <translation>画面表示時間</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>起動回数</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>アクティブ時間</translation>
    </message>
    <message>
        <source>First Activity: %1</source>
        <translation>最初のアクティビティ: %1</translation>
    </message>
    <message>
        <source>Last Activity: %1</source>
        <translation>最後のアクティビティ: %1</translation>
    </message>
    <message>
        <source>Active: %1</source>
        <translation>アクティブ: %1</translation>
    </message>
    <message>
        <source>On-screen: %1</source>
        <translation>画面表示: %1</translation>
    </message>
    <message>
        <source>Launches: %1</source>
        <translation>起動回数: %1</translation>
    </message>
    <message>
        <source>Daily Totals</source>
        <translation>日別合計</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
</context>
<context>
    <name>StatisticsContent</name>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Cannot clear item while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>[統計を保護] が有効な間は項目を消去できません! (設定 -&gt; システム)</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Active Time</source>
        <translation>アクティブ時間</translation>
    </message>
    <message>
        <source>On-screen Time</source>
        <translation>画面表示時間</translation>
    </message>
    <message>
        <source>Launches</source>
        <translation>起動回数</translation>
    </message>
</context>
<context>
    <name>StatisticsTitleBar</name>
    <message>
        <source>Cannot clear history while 'Protect Statistics' is enabled! (Settings-&gt;System)</source>
        <translation>[統計を保護] が有効な間は履歴を消去できません! (設定 -&gt; システム)</translation>
    </message>
    <message>
        <source>Confirm action</source>
        <translation>操作の確認</translation>
    </message>
    <message>
        <source>Clear all history ?</source>
        <translation>すべての履歴を消去しますか?</translation>
    </message>
    <message>
        <source>Hide Browsers</source>
        <translation>ブラウザーを非表示</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestBase</name>
    <message>
        <source>Please provide a reason for your stop request.</source>
        <translation>停止リクエストの理由を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Support stop requests are disabled for you!</source>
        <translation>サポートへの停止リクエストは無効になっています!</translation>
    </message>
    <message>
        <source>Request Stop Code</source>
        <translation>停止コードをリクエスト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Requesting...</source>
        <translation>リクエスト中...</translation>
    </message>
    <message>
        <source>Try logging in to access your accountability partners.</source>
        <translation>見守りパートナーにアクセスするには、ログインしてみてください。</translation>
    </message>
    <message>
        <source>You already have a pending request. Please wait for support to respond.</source>
        <translation>すでに保留中のリクエストがあります。サポートからの返答をお待ちください。</translation>
    </message>
    <message>
        <source>Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.</source>
        <translation>Zelmora サポートにリクエストを送信しました。承認されるとプランは自動的に停止します。または、以下にコードを入力してください。</translation>
    </message>
    <message>
        <source>Logging in may help resolve this issue.</source>
        <translation>ログインすると、この問題が解決する場合があります。</translation>
    </message>
    <message>
        <source>Approved with delay - plans will stop at %1</source>
        <translation>遅延付きで承認されました - プランは %1 に停止します</translation>
    </message>
    <message>
        <source>Select plans to request a stop code for:</source>
        <translation>停止コードをリクエストするプランを選択してください:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>理由:</translation>
    </message>
    <message>
        <source>Your partner or Zelmora may require a reason to approve your request</source>
        <translation>リクエストの承認に、パートナーまたは Zelmora が理由を求める場合があります</translation>
    </message>
    <message>
        <source>Request Partner Approval</source>
        <translation>パートナーの承認をリクエスト</translation>
    </message>
    <message>
        <source>Request from Zelmora</source>
        <translation>Zelmora にリクエスト</translation>
    </message>
    <message>
        <source>Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.</source>
        <translation>Zelmora は 24 時間 365 日のサポートを提供していません。より早く対応してもらうには、見守りパートナーを設定することをお勧めします。</translation>
    </message>
    <message>
        <source>Your email (so we can respond):</source>
        <translation>メールアドレス (返信用):</translation>
    </message>
    <message>
        <source>Send Request</source>
        <translation>リクエストを送信</translation>
    </message>
    <message>
        <source>Stop Code:</source>
        <translation>停止コード:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Legacy Stop Code (Offline)</source>
        <translation>従来の停止コード (オフライン)</translation>
    </message>
</context>
<context>
    <name>StopCodeRequestDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add Accountability Partner</source>
        <translation>見守りパートナーを追加</translation>
    </message>
    <message>
        <source>Request Approved</source>
        <translation>リクエストが承認されました</translation>
    </message>
    <message>
        <source>Code accepted. Your request has been approved.</source>
        <translation>コードが承認されました。リクエストは承認されました。</translation>
    </message>
    <message>
        <source>Request Denied</source>
        <translation>リクエストが拒否されました</translation>
    </message>
</context>
<context>
    <name>StopPendingOverwriteDialog</name>
    <message>
        <source>You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.</source>
        <translation>選択したプランの 1 つ以上に、すでに保留中のリクエストがあります。新しいリクエストを作成すると、既存のリクエストはキャンセルされます。</translation>
    </message>
    <message>
        <source>Pending Request</source>
        <translation>保留中のリクエスト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>SummaryStep</name>
    <message numerus="yes">
        <source>%n plan(s) will be created. Toggle on to enable right away.</source>
        <translation>
            <numerusform>%n 件のプランが作成されます。オンにするとすぐに有効になります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>スケジュール:</translation>
    </message>
    <message>
        <source>Always On (24/7)</source>
        <translation>常時 (24 時間 365 日)</translation>
    </message>
    <message>
        <source>Weekdays 9-5</source>
        <translation>平日 9 時～17 時</translation>
    </message>
    <message>
        <source>On Demand</source>
        <translation>オンデマンド</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation><numerusform>%n 件の対象</numerusform></translation>
    </message>
</context>
<context>
    <name>SyncDevicesDialog</name>
    <message>
        <source>Sync to Devices</source>
        <translation>デバイスに同期</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Loading devices...</source>
        <translation>デバイスを読み込み中...</translation>
    </message>
    <message>
        <source>New devices</source>
        <translation>新しいデバイス</translation>
    </message>
    <message>
        <source>At least one device required</source>
        <translation>1 台以上のデバイスが必要です</translation>
    </message>
    <message>
        <source>A plan must be active on at least one device.</source>
        <translation>プランは少なくとも 1 台のデバイスで有効である必要があります。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from this device?</source>
        <translation>このデバイスから削除しますか?</translation>
    </message>
    <message>
        <source>This plan will be removed from this device when you click Done.</source>
        <translation>[完了] をクリックすると、このプランはこのデバイスから削除されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SyncSettingsTab</name>
    <message>
        <source>Folder Sync (legacy)</source>
        <translation>フォルダー同期 (従来)</translation>
    </message>
    <message>
        <source>Synchronize plans and settings between devices.</source>
        <translation>デバイス間でプランと設定を同期します。</translation>
    </message>
    <message>
        <source>Cannot disable sync while any plan is enabled!</source>
        <translation>プランが有効な間は同期を無効にできません!</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双方向</translation>
    </message>
    <message>
        <source>In</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>SystemSettingsTab</name>
    <message>
        <source> (not needed when using Internal Clock)</source>
        <translation> (内部時計を使用する場合は不要)</translation>
    </message>
    <message>
        <source>Protect %1 Process</source>
        <translation>%1 のプロセスを保護</translation>
    </message>
    <message>
        <source>Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor</source>
        <translation>タスク マネージャーやアクティビティモニタなどのツールで終了された場合、%1 のプロセスを再起動します</translation>
    </message>
    <message>
        <source>Protect %1 Configuration</source>
        <translation>%1 の構成を保護</translation>
    </message>
    <message>
        <source>This option will enable protection of %1 configuration files</source>
        <translation>%1 の構成ファイルの保護を有効にします</translation>
    </message>
    <message>
        <source>Aggressive Mode</source>
        <translation>アグレッシブモード</translation>
    </message>
    <message>
        <source>Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)</source>
        <translation>アグレッシブモードでは Web サイトやアプリをより速く検出しますが、CPU とバッテリーの消費が増えます。(ほとんどの方には非推奨)</translation>
    </message>
    <message>
        <source>Block Activity Monitor</source>
        <translation>アクティビティモニタをブロック</translation>
    </message>
    <message>
        <source>Block Task Manager(s)</source>
        <translation>タスク マネージャーをブロック</translation>
    </message>
    <message>
        <source>Blocks the Task Manager or Activity Monitor and known similar tools completely</source>
        <translation>タスク マネージャーやアクティビティモニタ、および既知の類似ツールを完全にブロックします</translation>
    </message>
    <message>
        <source>Block Terminal / iTerm</source>
        <translation>ターミナル / iTerm をブロック</translation>
    </message>
    <message>
        <source>Block Command Prompt</source>
        <translation>コマンドプロンプトをブロック</translation>
    </message>
    <message>
        <source>This blocks the command prompt/terminal to prevent cheating</source>
        <translation>不正を防ぐため、コマンドプロンプト/ターミナルをブロックします</translation>
    </message>
    <message>
        <source>Disable Command Prompt/Scripts</source>
        <translation>コマンドプロンプト/スクリプトを無効化</translation>
    </message>
    <message>
        <source>This disables the command prompt / scripts system wide. Do not enable if you are a developer.</source>
        <translation>システム全体でコマンドプロンプト/スクリプトを無効にします。開発者の方は有効にしないでください。</translation>
    </message>
    <message>
        <source>Protect Terminal Commands</source>
        <translation>ターミナルのコマンドを保護</translation>
    </message>
    <message>
        <source>Monitors terminal windows and closes them if protected keywords are detected.</source>
        <translation>ターミナルウィンドウを監視し、保護されたキーワードが検出されると閉じます。</translation>
    </message>
    <message>
        <source>Protect %1 Directories</source>
        <translation>%1 のディレクトリを保護</translation>
    </message>
    <message>
        <source>Prevents users from viewing the %1 installation/settings directories in Explorer/Finder</source>
        <translation>エクスプローラー/Finder で %1 のインストール/設定ディレクトリを表示できないようにします</translation>
    </message>
    <message>
        <source>Protect Statistics</source>
        <translation>統計を保護</translation>
    </message>
    <message>
        <source>Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.</source>
        <translation>統計が消去または無効化されないよう保護します。この設定自体は、すべてのプランが停止しているときのみ無効にできます。</translation>
    </message>
    <message>
        <source>Use Internal Clock &amp; Get Time from Internet</source>
        <translation>内部時計を使用し、インターネットから時刻を取得</translation>
    </message>
    <message>
        <source>With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.</source>
        <translation>このオプションを使用すると、%1 は独自の内部時計を使用し、インターネットで時刻を確認します。コンピューターのタイムゾーンを変更した場合、%1 に変更を反映させるにはすべてのプランを停止する必要があります。</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Preferences</source>
        <translation>日付と時刻の環境設定をブロック</translation>
    </message>
    <message>
        <source>Block Date &amp; Time Changing</source>
        <translation>日付と時刻の変更をブロック</translation>
    </message>
    <message>
        <source>Blocks the date &amp; time settings on your computer</source>
        <translation>コンピューターの日付と時刻の設定をブロックします</translation>
    </message>
    <message>
        <source>Block W10/W11 PC Settings</source>
        <translation>W10/W11 の PC 設定をブロック</translation>
    </message>
    <message>
        <source>Block Users &amp; Groups / Security &amp; Privacy Preferences</source>
        <translation>ユーザとグループ / セキュリティとプライバシーの環境設定をブロック</translation>
    </message>
    <message>
        <source>Protect Process Suspending</source>
        <translation>プロセスの一時停止を防止</translation>
    </message>
    <message>
        <source>This option will protect %1 processes from being in a suspended state (only enable if needed)</source>
        <translation>%1 のプロセスが一時停止状態にならないよう保護します (必要な場合のみ有効にしてください)</translation>
    </message>
    <message>
        <source>Block 3rd Party Uninstallers</source>
        <translation>サードパーティ製アンインストーラーをブロック</translation>
    </message>
    <message>
        <source>This option will prevent running of certain 3rd party uninstaller apps.</source>
        <translation>特定のサードパーティ製アンインストーラーアプリの実行を防ぎます。</translation>
    </message>
    <message>
        <source>Protect PowerShell History</source>
        <translation>PowerShell の履歴を保護</translation>
    </message>
    <message>
        <source>This option will protect PowerShell History.</source>
        <translation>PowerShell の履歴を保護します。</translation>
    </message>
    <message>
        <source>Protect Guest Account</source>
        <translation>ゲストアカウントを保護</translation>
    </message>
    <message>
        <source>This option will protect the macOS guest account.</source>
        <translation>macOS のゲストアカウントを保護します。</translation>
    </message>
    <message>
        <source>Protect Startup Cleaners</source>
        <translation>スタートアップクリーナーから保護</translation>
    </message>
    <message>
        <source>This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)</source>
        <translation>スタートアップクリーナーによって無効にされても、%1 がコンピューターの起動時に起動するよう維持します (必要な場合のみ有効にしてください)</translation>
    </message>
    <message>
        <source>Check Inactive App Windows</source>
        <translation>非アクティブなアプリウィンドウを確認</translation>
    </message>
    <message>
        <source>Allows %1 to block app windows that are open but not currently active. (Recommended)</source>
        <translation>開いているがアクティブではないアプリウィンドウも %1 がブロックできるようにします。(推奨)</translation>
    </message>
    <message>
        <source>Check Background App Processes</source>
        <translation>バックグラウンドのアプリプロセスを確認</translation>
    </message>
    <message>
        <source>Allows %1 to block app processes that are running in the background. Requires more CPU.</source>
        <translation>バックグラウンドで実行中のアプリプロセスも %1 がブロックできるようにします。CPU の使用量が増えます。</translation>
    </message>
    <message>
        <source>Check Secondary Browser Windows</source>
        <translation>2 つ目以降のブラウザーウィンドウを確認</translation>
    </message>
    <message>
        <source>Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.</source>
        <translation>ブラウザーが表示されていれば、フォーカスがなくても %1 が Web サイトをブロックできるようにします。</translation>
    </message>
    <message>
        <source>Check Minimized Browser Windows</source>
        <translation>最小化されたブラウザーウィンドウを確認</translation>
    </message>
    <message>
        <source>Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)</source>
        <translation>ブラウザーが最小化されているか、別の全画面アプリで隠れているときも %1 が Web サイトをブロックできるようにします。(通常は非推奨)</translation>
    </message>
    <message>
        <source>Record App Usage (Locally)</source>
        <translation>アプリの使用状況を記録 (ローカル)</translation>
    </message>
    <message>
        <source>Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>アプリケーションの使用状況の統計記録を有効にします。注: このデータはお使いのコンピューターにのみ保存され、私たちが見ることはできません!</translation>
    </message>
    <message>
        <source>Record Website Usage (Locally)</source>
        <translation>Web サイトの使用状況を記録 (ローカル)</translation>
    </message>
    <message>
        <source>Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!</source>
        <translation>Web サイトの使用状況の統計記録を有効にします。注: このデータはお使いのコンピューターにのみ保存され、私たちが見ることはできません!</translation>
    </message>
    <message>
        <source>Include Background Apps/Browsers In Statistics</source>
        <translation>バックグラウンドのアプリ/ブラウザーを統計に含める</translation>
    </message>
    <message>
        <source>Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.</source>
        <translation>フォーカスがなくても、開いているアプリケーションや Web サイトを記録します。OS の制約により、macOS では 100% 正確でない場合があります。</translation>
    </message>
    <message>
        <source>Include Incognito Browsers In Statistics</source>
        <translation>シークレットモードのブラウザーを統計に含める</translation>
    </message>
    <message>
        <source>Track incognito browser windows.</source>
        <translation>シークレットモードのブラウザーウィンドウを記録します。</translation>
    </message>
    <message>
        <source>Protect Uninstall</source>
        <translation>アンインストールを防止</translation>
    </message>
    <message>
        <source>If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.</source>
        <translation>%1 をアンインストールしようとすると、許可されていないというメッセージが表示されます。この設定は、有効なプランがない場合にのみオフにできます。</translation>
    </message>
    <message>
        <source>Protect Install/Updates (not recommended)</source>
        <translation>インストール/更新を防止 (非推奨)</translation>
    </message>
    <message>
        <source>Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).</source>
        <translation>プランが有効な間、%1 の更新をインストールできないようにします (バージョンが古くなる可能性があるため非推奨)。</translation>
    </message>
    <message>
        <source>Protect Switch User</source>
        <translation>ユーザーの切り替えを防止</translation>
    </message>
    <message>
        <source>Disables the Windows 'Switch User' functionality when a plan is enabled.</source>
        <translation>プランが有効な間、Windows の「ユーザーの切り替え」機能を無効にします。</translation>
    </message>
    <message>
        <source>Protect Sign Out</source>
        <translation>サインアウトを防止</translation>
    </message>
    <message>
        <source>Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.</source>
        <translation>他のアプリが閉じられるか、すべてのプランが停止するまで、Windows からのサインアウトを防ぎます。%1 の起動前にタスク マネージャーが使用されることも防ぎます。</translation>
    </message>
    <message>
        <source>Protect Clipboard</source>
        <translation>クリップボードを保護</translation>
    </message>
    <message>
        <source>Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.</source>
        <translation>ブロック対象の Web サイトやその他の禁止されたコマンドがクリップボードに含まれないよう保護します。Web サイトの保護は、集中プランの場合、または時間制限を使い切った場合に適用されます。</translation>
    </message>
    <message>
        <source>Show 'Delete' Application Block Method &lt;i&gt;(Advanced Users)&lt;/i&gt;</source>
        <translation>アプリケーションのブロック方法「削除」を表示 &lt;i&gt;(上級者向け)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Shows the 'Delete' Block Method for Applications. Only for Advanced Users.</source>
        <translation>アプリケーションのブロック方法「削除」を表示します。上級者専用です。</translation>
    </message>
    <message>
        <source>Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).</source>
        <translation>タイマーウィンドウを必要なときだけ表示 (時間制限の使用中や起動中など)。</translation>
    </message>
    <message>
        <source>Only show Timer Window for Time Limit plan when the time is being used.</source>
        <translation>時間制限プランのタイマーウィンドウは、時間を使用しているときのみ表示します。</translation>
    </message>
    <message>
        <source>Maximum Number of Plans</source>
        <translation>プランの最大数</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Enable Import &amp; Export of Plans</source>
        <translation>プランのインポートとエクスポートを有効化</translation>
    </message>
    <message>
        <source>Allows importing and exporting of plans to .ZMP files.</source>
        <translation>プランを .ZMP ファイルにインポート/エクスポートできるようにします。</translation>
    </message>
    <message>
        <source>AI Focus Coach &amp; Anonymous Data Collection</source>
        <translation>AI フォーカスコーチと匿名データの収集</translation>
    </message>
    <message>
        <source>Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.</source>
        <translation>匿名化された利用データを共有して、AI コーチングとパーソナルなおすすめを有効にします。データは匿名トークンの下に保存され、あなたのアカウントと結び付けられることはありません。</translation>
    </message>
    <message>
        <source>Auto AI Coach Reports</source>
        <translation>AI コーチの自動レポート</translation>
    </message>
    <message>
        <source>Automatically generate AI Coach reports and notify you when ready</source>
        <translation>AI コーチのレポートを自動的に生成し、準備ができたら通知します</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Delete My Data</source>
        <translation>データを削除</translation>
    </message>
    <message>
        <source>Permanently delete all your anonymous usage data from our servers</source>
        <translation>匿名の利用データをすべてサーバーから完全に削除します</translation>
    </message>
    <message>
        <source>Opt-in reset. Dialog will re-appear when AI Coach is opened.</source>
        <translation>同意をリセットしました。AI コーチを開くとダイアログが再表示されます。</translation>
    </message>
    <message>
        <source>Upload state reset. Next upload will include all historical data.</source>
        <translation>アップロード状態をリセットしました。次回のアップロードにはすべての履歴データが含まれます。</translation>
    </message>
    <message>
        <source>Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly.</source>
        <translation>削除リクエストを受け付けました。匿名データはまもなくサーバーから完全に削除されます。</translation>
    </message>
    <message>
        <source>Activity data uploaded successfully.</source>
        <translation>アクティビティデータをアップロードしました。</translation>
    </message>
    <message>
        <source>Upload failed. Please check your internet connection and try again.</source>
        <translation>アップロードに失敗しました。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Delete Anonymous Data</source>
        <translation>匿名データを削除</translation>
    </message>
    <message>
        <source>This will permanently delete all your anonymous usage data from our servers. Continue?</source>
        <translation>匿名の利用データをすべてサーバーから完全に削除します。続行しますか?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Anonymous Data</source>
        <translation>匿名データ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed to delete data: %1</source>
        <translation>データを削除できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TargetListHandler</name>
    <message>
        <source>(process not in allowlist)</source>
        <translation>(プロセスが許可リストにありません)</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>プロセス名</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>プロセスのパス</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>(app not in allowlist)</source>
        <translation>(アプリが許可リストにありません)</translation>
    </message>
    <message>
        <source>App Signature</source>
        <translation>アプリの署名</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>ウィンドウクラス</translation>
    </message>
    <message>
        <source>(class not in allowlist)</source>
        <translation>(クラスが許可リストにありません)</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>ウィンドウタイトル</translation>
    </message>
    <message>
        <source>(window not in allowlist)</source>
        <translation>(ウィンドウが許可リストにありません)</translation>
    </message>
    <message>
        <source> path not in Whitelist</source>
        <translation> のパスは許可リストにありません</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>フォルダーの場所</translation>
    </message>
    <message>
        <source>(website not in allowlist)</source>
        <translation>(Web サイトが許可リストにありません)</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Contains</source>
        <translation>含む</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>完全一致</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>前方一致</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>後方一致</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
</context>
<context>
    <name>TargetListsFrame</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>リストを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>値</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Append+</source>
        <translation>追加+</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Remove List?</source>
        <translation>リストを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this list?</source>
        <translation>このリストを削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TargetStepPage</name>
    <message>
        <source>Exclude List</source>
        <translation>除外リスト</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>許可リスト</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>値</translation>
    </message>
    <message>
        <source>MATCH</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Edit Lists</source>
        <translation>リストを編集</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>リストを読み込む</translation>
    </message>
    <message>
        <source>Unload List</source>
        <translation>リストを解除</translation>
    </message>
    <message>
        <source>Save As List</source>
        <translation>リストとして保存</translation>
    </message>
    <message>
        <source>Block method </source>
        <translation>ブロック方法 </translation>
    </message>
</context>
<context>
    <name>TargetsStep</name>
    <message>
        <source>Select categories to block. These have been suggested based on your goals.</source>
        <translation>ブロックするカテゴリを選択してください。目標に基づいておすすめを選んであります。</translation>
    </message>
    <message>
        <source>Social Media</source>
        <translation>SNS</translation>
    </message>
    <message>
        <source>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</source>
        <translation>Facebook, X, Instagram, YouTube, Reddit, TikTok, Pinterest, Snapchat, LinkedIn</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>WhatsApp, Slack, Discord, Telegram, Messenger</source>
        <translation>WhatsApp, Slack, Discord, Telegram, Messenger</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>CNN, BBC, NY Times, Google News, The Guardian, Reuters</source>
        <translation>CNN, BBC, NY Times, Google News, The Guardian, Reuters</translation>
    </message>
    <message>
        <source>Video &amp; Streaming</source>
        <translation>動画とストリーミング</translation>
    </message>
    <message>
        <source>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</source>
        <translation>YouTube, Netflix, Twitch, Hulu, Disney+, Prime Video</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Steam, Epic Games, GOG, Roblox, EA</source>
        <translation>Steam, Epic Games, GOG, Roblox, EA</translation>
    </message>
    <message>
        <source>Adult Content</source>
        <translation>アダルトコンテンツ</translation>
    </message>
    <message>
        <source>Blocks adult and NSFW websites by title detection</source>
        <translation>タイトル検出により、アダルトおよび NSFW の Web サイトをブロックします</translation>
    </message>
    <message>
        <source>Custom websites (optional)</source>
        <translation>カスタム Web サイト (任意)</translation>
    </message>
    <message>
        <source>Add extra URLs separated by commas or new lines</source>
        <translation>追加の URL をカンマまたは改行で区切って入力します</translation>
    </message>
</context>
<context>
    <name>ThemePicker</name>
    <message>
        <source>Choose your theme</source>
        <translation>テーマを選択</translation>
    </message>
    <message>
        <source>You can change this later in Settings</source>
        <translation>これは後で設定から変更できます</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>TimeRuleEditor</name>
    <message>
        <source>Set a time goal for your chosen apps/sites. The progress made will reset at the end of each time interval.</source>
        <translation>選択したアプリ/サイトの時間目標を設定します。進捗は各時間区間の終わりにリセットされます。</translation>
    </message>
    <message>
        <source>Set a time limit for your chosen apps/sites. The time allowed will reset at the end of each time interval.</source>
        <translation>選択したアプリ/サイトの時間制限を設定します。許可された時間は各時間区間の終わりにリセットされます。</translation>
    </message>
    <message>
        <source>Time Goal</source>
        <translation>時間目標</translation>
    </message>
    <message>
        <source>Time Allowed</source>
        <translation>許可時間</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>時間区間</translation>
    </message>
    <message>
        <source>Per Hour/Minute</source>
        <translation>時間/分ごと</translation>
    </message>
    <message>
        <source>Per Day</source>
        <translation>1 日ごと</translation>
    </message>
    <message>
        <source>Per Week</source>
        <translation>1 週間ごと</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>1 か月ごと</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>か月</translation>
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
        <translation>午前</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>午後</translation>
    </message>
</context>
<context>
    <name>TimerWindowControllerHelpers</name>
    <message>
        <source>Active all day</source>
        <translation>終日有効</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>%1 until idle reset</source>
        <translation>アイドルリセットまで %1</translation>
    </message>
    <message>
        <source>%1 break in %2</source>
        <translation>%2 後に休憩 %1</translation>
    </message>
    <message>
        <source>Stay focused</source>
        <translation>集中しましょう</translation>
    </message>
    <message>
        <source>No rule set</source>
        <translation>ルールが設定されていません</translation>
    </message>
    <message>
        <source>%1 postpone left</source>
        <translation>延期の残り %1</translation>
    </message>
    <message>
        <source>%1 pause left</source>
        <translation>一時停止の残り %1</translation>
    </message>
    <message>
        <source>%1 until delayed stop</source>
        <translation>遅延停止まで %1</translation>
    </message>
    <message>
        <source>%1 until %2 start</source>
        <translation>%2の開始まで %1</translation>
    </message>
    <message>
        <source>%1 until %2 end</source>
        <translation>%2の終了まで %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>%1 start delay</source>
        <translation>開始の待機 %1</translation>
    </message>
    <message>
        <source>%1 left in session</source>
        <translation>セッションの残り %1</translation>
    </message>
    <message>
        <source>No schedule set</source>
        <translation>スケジュールが設定されていません</translation>
    </message>
    <message>
        <source>%1 until next session</source>
        <translation>次のセッションまで %1</translation>
    </message>
    <message>
        <source>No more sessions</source>
        <translation>これ以上のセッションはありません</translation>
    </message>
    <message>
        <source>No sessions today</source>
        <translation>今日のセッションはありません</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>ユーザーを待機中</translation>
    </message>
    <message>
        <source>No schedule selected</source>
        <translation>スケジュールが選択されていません</translation>
    </message>
    <message>
        <source>All launches (%1) used</source>
        <translation>すべての起動 (%1 回) を使用しました</translation>
    </message>
    <message>
        <source>%1 break left</source>
        <translation>休憩の残り %1</translation>
    </message>
    <message>
        <source>%1 use</source>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>%1 until break</source>
        <translation>休憩まで %1</translation>
    </message>
    <message>
        <source>%1 break until
pomodoro %2 of %3</source>
        <translation>休憩 残り %1
ポモドーロ %2/%3 まで</translation>
    </message>
    <message>
        <source>%1 focus until %2 break
Pomodoro %3 of %4</source>
        <translation>集中 残り %1 (次は休憩 %2)
ポモドーロ %3/%4</translation>
    </message>
    <message>
        <source>%1 before ending
Pomodoro %2 of %3</source>
        <translation>終了まで %1
ポモドーロ %2/%3</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>明日 %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Plan ends %1</source>
        <translation>プラン終了: %1</translation>
    </message>
    <message>
        <source>Day %1 of %2</source>
        <translation>%2 日中 %1 日目</translation>
    </message>
</context>
<context>
    <name>TypedTargetsPanel</name>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Type Another</source>
        <translation>別の項目を入力</translation>
    </message>
    <message>
        <source>Already added!</source>
        <translation>すでに追加されています!</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Update Available!</source>
        <translation>アップデートがあります!</translation>
    </message>
    <message>
        <source>Version %1 is ready to install.</source>
        <translation>バージョン %1 をインストールする準備ができました。</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
</context>
<context>
    <name>UseCaseStep</name>
    <message>
        <source>Stay Focused at Work</source>
        <translation>仕事に集中</translation>
    </message>
    <message>
        <source>Block distractions during work hours</source>
        <translation>勤務時間中は気が散るものをブロック</translation>
    </message>
    <message>
        <source>Limit Social Media</source>
        <translation>SNS を制限</translation>
    </message>
    <message>
        <source>Time-limit social media usage</source>
        <translation>SNS の利用時間を制限</translation>
    </message>
    <message>
        <source>Block Adult Content</source>
        <translation>アダルトコンテンツをブロック</translation>
    </message>
    <message>
        <source>Block adult and NSFW sites</source>
        <translation>アダルトおよび NSFW サイトをブロック</translation>
    </message>
    <message>
        <source>Screen Breaks</source>
        <translation>スクリーン休憩</translation>
    </message>
    <message>
        <source>Take regular breaks from the screen</source>
        <translation>定期的に画面から離れて休憩</translation>
    </message>
    <message>
        <source>Digital Detox</source>
        <translation>デジタルデトックス</translation>
    </message>
    <message>
        <source>Block all distractions for deep focus</source>
        <translation>深い集中のために気が散るものをすべてブロック</translation>
    </message>
    <message>
        <source>Limit Gaming</source>
        <translation>ゲームを制限</translation>
    </message>
    <message>
        <source>Limit time spent on gaming platforms</source>
        <translation>ゲームプラットフォームに費やす時間を制限</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Secondary browser window was blocked.</source>
        <translation>2 つ目以降のブラウザーウィンドウをブロックしました。</translation>
    </message>
    <message>
        <source>Install Addon</source>
        <translation>アドオンをインストール</translation>
    </message>
    <message>
        <source>Addon is not found. Browser will be blocked in %1 seconds.</source>
        <translation>アドオンが見つかりません。%1 秒後にブラウザーをブロックします。</translation>
    </message>
    <message>
        <source>Browser was blocked because addon is not found. Please install our addon!</source>
        <translation>アドオンが見つからないため、ブラウザーをブロックしました。アドオンをインストールしてください!</translation>
    </message>
    <message>
        <source>blocked during launch!</source>
        <translation>起動中にブロックされました!</translation>
    </message>
    <message>
        <source>blocked while any plan is enabled!</source>
        <translation>プランが有効な間はブロックされます!</translation>
    </message>
</context>
<context>
    <name>WebsitesAddTargetPage</name>
    <message>
        <source>Recent Websites</source>
        <translation>最近の Web サイト</translation>
    </message>
    <message>
        <source>Add Your Own</source>
        <translation>自分で追加</translation>
    </message>
    <message>
        <source>Enter websites here (one per line)</source>
        <translation>ここに Web サイトを入力してください (1 行に 1 つ)</translation>
    </message>
</context>
<context>
    <name>WebsitesPage</name>
    <message>
        <source>Websites</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>%1 Some Websites</source>
        <translation>%1: 一部の Web サイト</translation>
    </message>
    <message>
        <source>%1 All Websites</source>
        <translation>%1: すべての Web サイト</translation>
    </message>
    <message>
        <source>Add Site</source>
        <translation>サイトを追加</translation>
    </message>
    <message>
        <source>Close the tab</source>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Open new tab</source>
        <translation>新しいタブを開く</translation>
    </message>
    <message>
        <source>Go to home</source>
        <translation>ホームに移動</translation>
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
        <translation>Web サイトの URL を入力</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Enter website's title</source>
        <translation>Web サイトのタイトルを入力</translation>
    </message>
</context>
<context>
    <name>WindowControllerMain</name>
    <message>
        <source>Your AI Coach report is ready. Click to view.</source>
        <translation>AI コーチのレポートの準備ができました。クリックして表示します。</translation>
    </message>
    <message>
        <source>AI Coach Report</source>
        <translation>AI コーチのレポート</translation>
    </message>
    <message>
        <source>The activity history was damaged. It is kept as %1, and a new, empty one was started.</source>
        <translation>アクティビティ履歴が破損していました。%1 として保存し、新しい空の履歴を開始しました。</translation>
    </message>
    <message>
        <source>Damaged activity history</source>
        <translation>アクティビティ履歴の破損</translation>
    </message>
    <message>
        <source>Your plans could not be saved: %1 cannot be written. Is the disk full? The changes are kept while Zelmora runs and saved as soon as the file can be written again.</source>
        <translation>プランを保存できませんでした: %1 に書き込めません。ディスクがいっぱいではありませんか? 変更内容は Zelmora の実行中は保持され、ファイルに書き込めるようになり次第保存されます。</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Please install update manually!</source>
        <translation>アップデートを手動でインストールしてください!</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>プラン</translation>
    </message>
    <message>
        <source>%1 Device Sync</source>
        <translation>%1 デバイス同期</translation>
    </message>
    <message>
        <source>This feature requires a shared folder that all machines can access.
We recommend you create a new folder in your Dropbox / OneDrive / Google Drive named 'ZelmoraSync' (for example). Alternatively you could use a shared network folder.</source>
        <translation>この機能には、すべてのコンピューターからアクセスできる共有フォルダーが必要です。
Dropbox / OneDrive / Google Drive に、たとえば 'ZelmoraSync' という名前の新しいフォルダーを作成することをお勧めします。共有ネットワークフォルダーを使用することもできます。</translation>
    </message>
    <message>
        <source>Select Sync Folder</source>
        <translation>同期フォルダーを選択</translation>
    </message>
    <message>
        <source>Cannot enable sync with this location while any plan is enabled!</source>
        <translation>プランが有効な間は、この場所との同期を有効にできません!</translation>
    </message>
    <message>
        <source>Cannot Sync</source>
        <translation>同期できません</translation>
    </message>
    <message>
        <source>Sync data will be imported.</source>
        <translation>同期データをインポートします。</translation>
    </message>
    <message>
        <source>The existing data will overwrite your current plans and settings, and cannot be reversed. Are you sure?</source>
        <translation>既存のデータで現在のプランと設定が上書きされ、元に戻すことはできません。よろしいですか?</translation>
    </message>
    <message>
        <source>Settings exported successfully to sync location</source>
        <translation>設定を同期先にエクスポートしました</translation>
    </message>
    <message>
        <source>Settings export failed to:
%1</source>
        <translation>設定をエクスポートできませんでした:
%1</translation>
    </message>
    <message>
        <source>Export plan as</source>
        <translation>プランのエクスポート先</translation>
    </message>
    <message>
        <source>Zelmora Plan (*.zmp)</source>
        <translation>Zelmora プラン (*.zmp)</translation>
    </message>
    <message>
        <source>Import plan from</source>
        <translation>プランのインポート元</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>プランをインポート</translation>
    </message>
    <message>
        <source>%1 holds no plan: the file is empty.</source>
        <translation>%1 にはプランがありません: ファイルが空です。</translation>
    </message>
    <message>
        <source>No plan could be imported from %1: the file is damaged or is no Zelmora plan file.</source>
        <translation>%1 からプランをインポートできませんでした: ファイルが破損しているか、Zelmora のプランファイルではありません。</translation>
    </message>
    <message>
        <source>%1 of the plans in %2 could not be read: that part of the file is damaged. The other plans were imported.</source>
        <translation>%2 内の %1 件のプランを読み込めませんでした: ファイルのその部分が破損しています。その他のプランはインポートされました。</translation>
    </message>
    <message>
        <source>Plan "%1" not found</source>
        <translation>プラン "%1" が見つかりません</translation>
    </message>
    <message>
        <source>A plan named "%1" already exists</source>
        <translation>"%1" という名前のプランはすでに存在します</translation>
    </message>
    <message>
        <source>"%1" is protected: meet its protection to apply this change</source>
        <translation>"%1" は保護されています: この変更を適用するには保護のチャレンジをクリアしてください</translation>
    </message>
    <message>
        <source>No valid changes to apply</source>
        <translation>適用できる有効な変更がありません</translation>
    </message>
    <message>
        <source>Unsupported action type: %1</source>
        <translation>サポートされていない操作の種類: %1</translation>
    </message>
    <message>
        <source>Browsers cannot reach Zelmora: the browser link cannot listen (%1). Websites are known only by their window titles until Zelmora is started again.</source>
        <translation>ブラウザーから Zelmora に接続できません: ブラウザー連携で接続を待ち受けできません (%1)。Zelmora を再起動するまで、Web サイトはウィンドウタイトルでのみ識別されます。</translation>
    </message>
    <message>
        <source>Browser link unavailable</source>
        <translation>ブラウザー連携を利用できません</translation>
    </message>
    <message>
        <source>The command line cannot reach Zelmora: its socket cannot be listened on (%1). Commands such as --list, --start and --stop fail until Zelmora is started again.</source>
        <translation>コマンドラインから Zelmora に接続できません: ソケットで接続を待ち受けできません (%1)。Zelmora を再起動するまで、--list、--start、--stop などのコマンドは失敗します。</translation>
    </message>
    <message>
        <source>Command line unavailable</source>
        <translation>コマンドラインを利用できません</translation>
    </message>
</context>
<context>
    <name>WizardCheckBox</name>
    <message>
        <source>Cannot enable this setting while any plan is enabled!</source>
        <translation>プランが有効な間はこの設定を有効にできません!</translation>
    </message>
    <message>
        <source>Cannot disable this setting while any plan is enabled!</source>
        <translation>プランが有効な間はこの設定を無効にできません!</translation>
    </message>
</context>
<context>
    <name>WizardTable</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ZelmoraBlockingItemsStatisticsPanel</name>
    <message>
        <source>all</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>ZelmoraBottomInformationPanel</name>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>さらに表示</translation>
    </message>
</context>
<context>
    <name>ZelmoraCalendarItem</name>
    <message>
        <source>January</source>
        <translation>1 月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2 月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3 月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4 月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5 月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6 月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7 月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8 月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9 月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10 月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11 月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12 月</translation>
    </message>
</context>
<context>
    <name>ZelmoraLoginDialog</name>
    <message>
        <source>%1 cannot be empty.</source>
        <translation>%1 は空にできません。</translation>
    </message>
    <message>
        <source>Password field cannot be empty.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Cannot login.</source>
        <translation>ログインできません。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Cannot login: %1</source>
        <translation>ログインできません: %1</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Please login below</source>
        <translation>以下からログインしてください</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Save my login info</source>
        <translation>ログイン情報を保存</translation>
    </message>
    <message>
        <source>Don't have an account? %1Sign up free%2</source>
        <translation>アカウントをお持ちでない場合は %1無料で登録%2</translation>
    </message>
    <message>
        <source> | %1Reset password%2</source>
        <translation> | %1パスワードをリセット%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2</source>
        <translation>ログインすると、データは安全に保存されます。詳しくは%1プライバシーポリシー%2をご覧ください</translation>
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
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Retype:</source>
        <translation>再入力:</translation>
    </message>
    <message>
        <source>You can't set an empty password</source>
        <translation>空のパスワードは設定できません</translation>
    </message>
    <message>
        <source>Passwords does not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
</context>
<context>
    <name>ZelmoraTableView</name>
    <message>
        <source>Filter...</source>
        <translation>フィルター...</translation>
    </message>
    <message>
        <source>Application Name</source>
        <translation>アプリケーション名</translation>
    </message>
    <message>
        <source>Process Name</source>
        <translation>プロセス名</translation>
    </message>
    <message>
        <source>Process Path</source>
        <translation>プロセスのパス</translation>
    </message>
    <message>
        <source>Window Title</source>
        <translation>ウィンドウタイトル</translation>
    </message>
    <message>
        <source>Window Class</source>
        <translation>ウィンドウクラス</translation>
    </message>
    <message>
        <source>Program Signature</source>
        <translation>プログラムの署名</translation>
    </message>
    <message>
        <source>Folder Location</source>
        <translation>フォルダーの場所</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>含む</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>完全一致</translation>
    </message>
    <message>
        <source>Starts With</source>
        <translation>前方一致</translation>
    </message>
    <message>
        <source>Ends With</source>
        <translation>後方一致</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正規表現</translation>
    </message>
</context>
<context>
    <name>ZelmoraTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
</context>
<context>
    <name>ZelmoraTimeSpanLabel</name>
    <message>
        <source>%1  to  %2</source>
        <translation>%1  ～  %2</translation>
    </message>
</context>
<context>
    <name>ZelmoraVolumeLevelSliderPopup</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 keeps running</source>
        <translation>%1 は実行を続けています</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.</source>
        <translation>このデスクトップにはシステムトレイがないため、ウィンドウを閉じても最小化されるだけです: %1 とプランは実行を続けます。ウィンドウは、タスクバーやウィンドウ一覧から、または %1 を再度起動すると元に戻せます。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Hide Zelmora</source>
        <translation>Zelmora を非表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Successful Login</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>You have successfully logged in. The application window will now be hidden.</source>
        <translation>ログインに成功しました。アプリケーションウィンドウは非表示になります。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>