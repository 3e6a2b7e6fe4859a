pragma Singleton

import QtQuick
import Zelmora.UI.Style as ZMUIS

// The palette of every screen: each role holds its dark value while the
// user has chosen the dark theme and its light value otherwise, and most
// ease to a new value over 250 ms. Sections follow their consumers; a role
// name is read exactly as written, misspellings included, because the
// screens bind to these names.
QtObject {
    id: _theme

    property bool darkTheme: UI.nightMode > 0
    // The engines the main controller owns (notices, breaks) see it go first
    // when the program ends.
    property bool kalvorenTheme: !!windowControllerMain && windowControllerMain.isKalvoren
    property string mainColor: kalvorenTheme ? "#F7AAF3" : (darkTheme ? "#5844E1" : "#4F97F0")
    property string secondColor: kalvorenTheme ? "#F7AAF3" : (darkTheme ? "#5844E1" : "#4F97F0")

    // ZMUIC.ZelmoraCalendarItem
    property color calendarItemBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color calendarItemCurrentDayColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color calendarItemSelectedDayPanelColor: darkTheme ? mainColor : mainColor
    property color calendarItemTextColor: darkTheme ? "#FFFFFF" : "#354052"
    Behavior on calendarItemBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on calendarItemCurrentDayColor { ColorAnimation { duration: 250 } }
    Behavior on calendarItemSelectedDayPanelColor { ColorAnimation { duration: 250 } }
    Behavior on calendarItemTextColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraCardItem
    property color cardItemCheckedColor: darkTheme ? mainColor : mainColor
    property color cardItemNotCheckedColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color cardItemCardCheckColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color cardItemCheckedLabelColor: darkTheme ? "#FFFFFF" : "#343F4E"
    property color cardItemNotCheckedLabelColor: darkTheme ? "#AAFFFFFF" : "#343F4E"
    Behavior on cardItemCheckedColor { ColorAnimation { duration: 250 } }
    Behavior on cardItemNotCheckedColor { ColorAnimation { duration: 250 } }
    Behavior on cardItemCardCheckColor { ColorAnimation { duration: 250 } }
    Behavior on cardItemCheckedLabelColor { ColorAnimation { duration: 250 } }
    Behavior on cardItemNotCheckedLabelColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraCheckbox
    property color checkboxTextColor: darkTheme ? "#CCFFFFFF" : "#CC383941"
    property color checkboxFrameColor: darkTheme ? "#CCFFFFFF" : "#CC383941"
    property color checkboxActiveColor: darkTheme ? mainColor : mainColor
    Behavior on checkboxTextColor { ColorAnimation { duration: 250 } }
    Behavior on checkboxFrameColor { ColorAnimation { duration: 250 } }
    Behavior on checkboxActiveColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraPageTitleLabel and ZMUIC.ZelmoraPageTitleEditable
    property color pageTitleLabelColor: darkTheme ? "#FFFFFF" : "#343F4E"
    Behavior on pageTitleLabelColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraPageTitleUnderline
    property color pageTitleUnderlineColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on pageTitleUnderlineColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraChipItem
    property color chipItemColor: darkTheme ? "#4DFFFFFF" : "#EAEAEA"
    property color chipItemActiveColor: darkTheme ? mainColor : mainColor
    property color chipItemTextColor: darkTheme ? "#CCFFFFFF" : "#656878"
    property color chipItemActiveTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    Behavior on chipItemColor { ColorAnimation { duration: 250 } }
    Behavior on chipItemActiveColor { ColorAnimation { duration: 250 } }
    Behavior on chipItemTextColor { ColorAnimation { duration: 250 } }
    Behavior on chipItemActiveTextColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraPlanWizardTextField
    property color planWizardTextFieldIndicatorColor: darkTheme ? "#4DFFFFFF" : mainColor
    property color planWizardTextFieldBackgroundColor: darkTheme ? "#7D1B2A48" : "#E4E4EB"
    property color planWizardTextFieldPlaceholderColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color planWizardTextFieldTextColor: darkTheme ? "#FFFFFF" : "#656878"
    Behavior on planWizardTextFieldIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardTextFieldBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardTextFieldPlaceholderColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardTextFieldTextColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraPageIndicator
    property color pageIndicatorColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on pageIndicatorColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraPageIndicatorLabel
    property color pageIndicatorLabelCurrentPageColor: darkTheme ? "#FFFFFF" : "#343F4E"
    property color pageIndicatorLabelPageCountColor: darkTheme ? "#656878" : "#656878"
    Behavior on pageIndicatorLabelCurrentPageColor { ColorAnimation { duration: 250 } }
    Behavior on pageIndicatorLabelPageCountColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraRadioButton
    property color radioButtonTextColor: darkTheme ? "#FFFFFF" : "#CC383941"
    property color radioButtonFrameColor: darkTheme ? "#CCFFFFFF" : "#CC383941"
    property color radioButtonActiveColor: darkTheme ? mainColor : mainColor
    Behavior on radioButtonTextColor { ColorAnimation { duration: 250 } }
    Behavior on radioButtonFrameColor { ColorAnimation { duration: 250 } }
    Behavior on radioButtonActiveColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTabButton
    property color tabButtonTextColor: darkTheme ? "#FFFFFF" : "#14161C"
    Behavior on tabButtonTextColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTabBar
    property color tabBarUnderlineColor: darkTheme ? "#FFFFFF" : mainColor
    property color tabBarHighlightColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on tabBarUnderlineColor { ColorAnimation { duration: 250 } }
    Behavior on tabBarHighlightColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraLinkLabel
    property color linkLabelColor: darkTheme ? "#FFFFFF" : "#0CB817"
    Behavior on linkLabelColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTableView
    property color tableViewHeaderColor: darkTheme ? "#1B2A48" : "#EEEEF3"
    property color tableViewBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color tableViewHeaderTitleLabelColor: darkTheme ? "#FFFFFF" : "#383941"
    property color tableViewScrollBarIndicatorColor: darkTheme ? "#CC383941" : "#CC383941"
    property color tableViewSelectionColor: darkTheme ? "#FFFFFF" : mainColor
    property color tableViewLabelTextColor: darkTheme ? "#FFFFFF" : "#656878"
    property color tableViewDropdownBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    property color tableViewTextInputDelegateTextColor: darkTheme ? "#FFFFFF" : "#656878"
    Behavior on tableViewHeaderColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewHeaderTitleLabelColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewScrollBarIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewSelectionColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewLabelTextColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewDropdownBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on tableViewTextInputDelegateTextColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraDropdownListItem
    property color dropdownListItemColor: darkTheme ? "#AAFFFFFF" : "#383941"
    property color dropdownListItemActiveColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on dropdownListItemColor { ColorAnimation { duration: 250 } }
    Behavior on dropdownListItemActiveColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraDropdownList
    property color dropdownListColor: darkTheme ? "#324670" : "#FFFFFF"
    Behavior on dropdownListColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraFlatButton
    property color flatButtonTextColor: darkTheme ? "#FFFFFF" : mainColor
    property color flatButtonBorderColor: darkTheme ? "#FFFFFF" : mainColor
    property double flatButtonPressedBackgroundOpacity: darkTheme ? 0.24 : 0.24
    property color removeFlatButtonTextColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color removeFlatButtonBorderColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property double removeFlatButtonPressedBackgroundOpacity: darkTheme ? 0.24 : 0.24
    Behavior on flatButtonTextColor { ColorAnimation { duration: 250 } }
    Behavior on flatButtonBorderColor { ColorAnimation { duration: 250 } }
    Behavior on flatButtonPressedBackgroundOpacity { NumberAnimation { duration: 250 } }

    // ZMUIC.ZelmoraDialog
    property color dialogTitleColor: darkTheme ? "#FFFFFF" : mainColor
    property color dialogOverlayColor: darkTheme ? "#161616" : "#161616"
    property color dialogBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    Behavior on dialogTitleColor { ColorAnimation { duration: 250 } }
    Behavior on dialogOverlayColor { ColorAnimation { duration: 250 } }
    Behavior on dialogBackgroundColor { ColorAnimation { duration: 250 } }

    // ZMUICB.ZelmoraDialogWindow
    property color dialogWindowTitleColor: darkTheme ? "#FFFFFF" : mainColor
    property color dialogWindowBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    Behavior on dialogWindowTitleColor { ColorAnimation { duration: 250 } }
    Behavior on dialogWindowBackgroundColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTimeIntevalSpinBox
    property color timeIntevalSpinBoxIndicatorIconColor: darkTheme ? "#4DFFFFFF" : "#383941"
    property color timeIntevalSpinBoxActiveIndicatorIconColor: darkTheme ? "#ccffffff" : mainColor
    property color timeIntevalSpinBoxIndicatorColor: darkTheme ? "#1A5298" : "#C9CBD5"
    property color timeIntevalSpinBoxBackgroundColor: darkTheme ? "#4E78EE" : "#E4E4EB"
    property color timeIntevalSpinBoxTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color timeIntevalSpinBoxTextSelectionColor: darkTheme ? "#AAFFFFFF" : "#21be2b"
    Behavior on timeIntevalSpinBoxIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on timeIntevalSpinBoxActiveIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on timeIntevalSpinBoxIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on timeIntevalSpinBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on timeIntevalSpinBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on timeIntevalSpinBoxTextSelectionColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraNumberSpinBox
    property color numberSpinBoxIndicatorIconColor: darkTheme ? "#4DFFFFFF" : "#383941"
    property color numberSpinBoxActiveIndicatorIconColor: darkTheme ? "#ccffffff" : mainColor
    property color numberSpinBoxIndicatorColor: darkTheme ? "#1A5298" : "#C9CBD5"
    property color numberSpinBoxBackgroundColor: darkTheme ? "#4E78EE" : "#E4E4EB"
    property color numberSpinBoxTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color numberSpinBoxTextSelectionColor: darkTheme ? "#AAFFFFFF" : "#21be2b"
    Behavior on numberSpinBoxIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on numberSpinBoxActiveIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on numberSpinBoxIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on numberSpinBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on numberSpinBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on numberSpinBoxTextSelectionColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraQuickNumberSpinBox
    property color quickNumberSpinBoxIndicatorIconColor: darkTheme ? "#AAFFFFFF" : "#383941"
    property color quickNumberSpinBoxActiveIndicatorIconColor: darkTheme ? "#ccffffff" : mainColor
    property color quickNumberSpinBoxIndicatorColor: darkTheme ? "#1A5298" : "#C9CBD5"
    property color quickNumberSpinBoxBackgroundColor: darkTheme ? "#4E78EE" : "#E4E4EB"
    property color quickNumberSpinBoxTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color quickNumberSpinBoxTextSelectionColor: darkTheme ? "#AAFFFFFF" : "#21be2b"
    Behavior on quickNumberSpinBoxIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on quickNumberSpinBoxActiveIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on quickNumberSpinBoxIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on quickNumberSpinBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on quickNumberSpinBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on quickNumberSpinBoxTextSelectionColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraQuickTimeIntervalSpinBox
    property color quickTimeIntervalSpinBoxIndicatorIconColor: darkTheme ? "#4DFFFFFF" : "#383941"
    property color quickTimeIntervalSpinBoxActiveIndicatorIconColor: darkTheme ? "#ccffffff" : mainColor
    property color quickTimeIntervalSpinBoxIndicatorColor: darkTheme ? "#1A5298" : "#C9CBD5"
    property color quickTimeIntervalSpinBoxBackgroundColor: darkTheme ? "#4E78EE" : "#E4E4EB"
    property color quickTimeIntervalSpinBoxTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color quickTimeIntervalSpinBoxTextSelectionColor: darkTheme ? "#AAFFFFFF" : "#21be2b"
    Behavior on quickTimeIntervalSpinBoxIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalSpinBoxActiveIndicatorIconColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalSpinBoxIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalSpinBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalSpinBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalSpinBoxTextSelectionColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraFlatComboBox
    property color flatComboBoxBackgroundColor: darkTheme ? "#1A656878" : "#1A656878"
    property color flatComboBoxActiveBackgroundColor: darkTheme ? "transparent" : "transparent"
    property color flatComboBoxBorderColor: darkTheme ? "#1A656878" : "#1A656878"
    property color flatComboBoxActiveBorderColor: darkTheme ? mainColor : mainColor
    property color flatComboBoxTextColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color flatComboBoxActiveTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color flatComboBoxDropdownBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    Behavior on flatComboBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on flatComboBoxActiveBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on flatComboBoxBorderColor { ColorAnimation { duration: 250 } }
    Behavior on flatComboBoxActiveBorderColor { ColorAnimation { duration: 250 } }
    Behavior on flatComboBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on flatComboBoxActiveTextColor { ColorAnimation { duration: 250 } }
    Behavior on flatComboBoxDropdownBackgroundColor { ColorAnimation { duration: 250 } }

    // ZMUICB.ZelmoraComboBox
    property color comboBoxBackgroundColor: darkTheme ? "#1A656878" : "#1A656878"
    property color comboBoxActiveBackgroundColor: darkTheme ? "transparent" : "transparent"
    property color comboBoxBorderColor: darkTheme ? "#1A656878" : "#1A656878"
    property color comboBoxActiveBorderColor: darkTheme ? mainColor : mainColor
    property color comboBoxTextColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color comboBoxDisabledTextColor: darkTheme ? "#33ffffff" : "#999cb2"
    property color comboBoxActiveTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color comboBoxDropdownBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    property color comboBoxDropdownListItemColor: darkTheme ? "#AAFFFFFF" : "#383941"
    property color comboBoxDropdownListItemActiveColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on comboBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxActiveBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxBorderColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxActiveBorderColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxActiveTextColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxDropdownBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxDropdownListItemColor { ColorAnimation { duration: 250 } }
    Behavior on comboBoxDropdownListItemActiveColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraFlatTextField
    property color flatTextFieldTextColor: darkTheme ? "#FFFFFF" : "#354052"
    property color flatTextFieldIndicatorColor: darkTheme ? mainColor : mainColor
    property color flatTextFieldPlaceholderColor: darkTheme ? "#FFFFFF" : "#354052"
    Behavior on flatTextFieldTextColor { ColorAnimation { duration: 250 } }
    Behavior on flatTextFieldIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on flatTextFieldPlaceholderColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTimeSpanLabel
    property color timeSpanLabelColor: darkTheme ? "#FFFFFF" : mainColor
    property color timeSpanLabelInnerColor: darkTheme ? "#1Fffffff" : "#F3F5F8"
    Behavior on timeSpanLabelColor { ColorAnimation { duration: 250 } }
    Behavior on timeSpanLabelInnerColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTimeLine
    property color timeLineBackgroundColor: darkTheme ? "#3B4E65" : "#69dedee3"
    property color timeLineStrokeColor: darkTheme ? "#4Dffffff" : "#264f97f0"
    property color timeLineIndicatorColor: darkTheme ? mainColor : mainColor
    property color timeLineTimeTickLabelColor: darkTheme ? "#5E6368" : "#5E6368"
    property color timeLineIntervalLeftBackgroundColor: darkTheme ? "#0B3D7A" : "#0B3D7A"
    property color timeLineIntervalRightBackgroundColor: darkTheme ? mainColor : mainColor
    property color timeLineIntervalIndicatorBackgroundColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color timeLineIntervalLeftIndicatorColor: darkTheme ? "#0B3D7A" : "#0B3D7A"
    property color timeLineIntervalRightIndicatorColor: darkTheme ? mainColor : mainColor
    Behavior on timeLineBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineStrokeColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineTimeTickLabelColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineIntervalLeftBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineIntervalRightBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineIntervalIndicatorBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineIntervalLeftIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on timeLineIntervalRightIndicatorColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraTextField
    property color textFieldIndicatorColor: darkTheme ? "#FFFFFF" : mainColor
    property color textFieldPlaceholderTextColor: darkTheme ? "#AAFFFFFF" : "#66161616"
    property color textFieldBackgroundColor: darkTheme ? "#17365D" : "#F4F4FB"
    property color textFieldActiveBorderColor: darkTheme ? "#17365D" : "#4E81EF"
    property color textFieldTextColor: darkTheme ? "#AAFFFFFF" : "#5E6368"
    Behavior on textFieldIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on textFieldPlaceholderTextColor { ColorAnimation { duration: 250 } }
    Behavior on textFieldBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on textFieldActiveBorderColor { ColorAnimation { duration: 250 } }
    Behavior on textFieldTextColor { ColorAnimation { duration: 250 } }

    // ZMUIC.ZelmoraToolTip
    property color tooltipBackgroudColor: darkTheme ? mainColor : mainColor
    property color tooltipTextColor: darkTheme ? "#CCFFFFFF" : "#FFFFFF"
    property color tooltipErrorBackgroudColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color tooltipErrorTextColor: darkTheme ? "#CCFFFFFF" : "#FFFFFF"
    Behavior on tooltipBackgroudColor { ColorAnimation { duration: 250 } }
    Behavior on tooltipTextColor { ColorAnimation { duration: 250 } }
    Behavior on tooltipErrorBackgroudColor { ColorAnimation { duration: 250 } }
    Behavior on tooltipErrorTextColor { ColorAnimation { duration: 250 } }

    // ZMUICG.ZelmoraWindow
    property color windowBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    Behavior on windowBackgroundColor { ColorAnimation { duration: 250 } }

    // ZMUICB.ZelmoraNotificationWindow
    property color notificationWindowBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    property color notificationWindowIconColor: darkTheme ? (kalvorenTheme ? "#F7AAF3" : "#5844E1") : (kalvorenTheme ? "#F7AAF3" : "#5844E1")
    property color notificationWindowTitleColor: darkTheme ? "#FFFFFF" : "#5844E1"
    property color notificationWindowSubtitleColor: darkTheme ? "#3B4E65" : "#80354052"
    property color notificationWindowMessageColor: darkTheme ? "#66FFFFFF" : "#354052"
    Behavior on notificationWindowBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on notificationWindowIconColor { ColorAnimation { duration: 250 } }
    Behavior on notificationWindowTitleColor { ColorAnimation { duration: 250 } }
    Behavior on notificationWindowSubtitleColor { ColorAnimation { duration: 250 } }
    Behavior on notificationWindowMessageColor { ColorAnimation { duration: 250 } }

    // ZMUICB.ZelmoraToolButton
    property color zelmoraToolButtonBorderColor: darkTheme ? "#1FFFFFFF" : "#1FFFFFFF"
    property color zelmoraToolButtonBorderActiveColor: darkTheme ? "#1FFFFFFF" : "#1FFFFFFF"
    property color zelmoraToolButtonBackgroundColor: darkTheme ? "transparent" : "transparent"
    property color zelmoraToolBackgroundActiveColor: darkTheme ? "#1FFFFFFF" : "#1FFFFFFF"
    property color zelmoraToolButtonIconColor: darkTheme ? "#ccffffff" : "#ccffffff"
    property color zelmoraToolButtonIconActiveColor: darkTheme ? "#ccffffff" : "#ccffffff"
    Behavior on zelmoraToolButtonBorderColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraToolButtonBorderActiveColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraToolButtonBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraToolBackgroundActiveColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraToolButtonIconColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraToolButtonIconActiveColor { ColorAnimation { duration: 250 } }

    // ZMUICA.ZelmoraVolumeLevelSlider
    property color zelmoraVolumeLevelSliderBackgroundColor: darkTheme ? "#1FFFFFFF" : "#1F4F97F0"
    property color zelmoraVolumeLevelSliderrHandleColor: darkTheme ? "#FFFFFF" : "#5844E1"
    property color zelmoraVolumeLevelSliderHandleActiveColor: darkTheme ? "#FFFFFF" : "#5844E1"
    Behavior on zelmoraVolumeLevelSliderBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraVolumeLevelSliderrHandleColor { ColorAnimation { duration: 250 } }
    Behavior on zelmoraVolumeLevelSliderHandleActiveColor { ColorAnimation { duration: 250 } }

    // ZMUICA.ZelmoraVolumeLevelSliderPopup
    property color zelmoraVolumeLevelSliderPopupBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    Behavior on zelmoraVolumeLevelSliderPopupBackgroundColor { ColorAnimation { duration: 250 } }

    // TabButton
    property color v1TabButtonShadowColor: darkTheme ? "#634F97F0" : "#634F97F0"
    property int v1TabButtonShadowBlur: darkTheme ? 4 : 19
    property int v1TabButtonShadowYOffset: darkTheme ? 0 : 5
    property color v1TabButtonTextColor: darkTheme ? "#99FFFFFF" : "#990B3D7A"
    property color v1TabButtonActiveTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1TabButtonActiveBackgroundColor: darkTheme ? mainColor : mainColor
    Behavior on v1TabButtonShadowColor { ColorAnimation { duration: 250 } }
    Behavior on v1TabButtonShadowBlur { NumberAnimation { duration: 250 } }
    Behavior on v1TabButtonShadowYOffset { NumberAnimation { duration: 250 } }
    Behavior on v1TabButtonTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1TabButtonActiveTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1TabButtonActiveBackgroundColor { ColorAnimation { duration: 250 } }

    // HorizontalTabBar
    property color v1HorizontalTabBarIndicatorColor: darkTheme ? "#FFFFFF" : mainColor
    property color v1HorizontalTabBarUnderlineColor: darkTheme ? "#33FFFFFF" : "#334F97F0"
    property color v1HorizontalTabBarTextColor: darkTheme ? "#AAFFFFFF" : "#6614161C"
    property color v1HorizontalTabBarActiveTextColor: darkTheme ? "#FFFFFF" : "#14161C"
    Behavior on v1HorizontalTabBarIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on v1HorizontalTabBarUnderlineColor { ColorAnimation { duration: 250 } }
    Behavior on v1HorizontalTabBarTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1HorizontalTabBarActiveTextColor { ColorAnimation { duration: 250 } }

    // SettingsRowItem
    property color v1SettingsRowItemTextColor: darkTheme ? "#CCFFFFFF" : "#656878"
    Behavior on v1SettingsRowItemTextColor { ColorAnimation { duration: 250 } }

    // CustomComboBox
    property color v1CustomComboBoxIndicatorColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color v1CustomComboBoxTextColor: darkTheme ? "#AAFFFFFF" : "#383941"
    property color v1CustomComboBoxActiveTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color v1CustomComboBoxDisabledTextColor: darkTheme ? "#33ffffff" : "#999cb2"
    property color v1CustomComboBoxBackgroundColor: darkTheme ? "#1A656878" : "#1A4F97F0"
    property color v1CustomComboBoxActiveBackgroundColor: darkTheme ? "transparent" : "#FFFFFF"
    property color v1CustomComboBoxBorderColor: darkTheme ? "#1A656878" : "#1A383941"
    property color v1CustomComboBoxActiveBorderColor: darkTheme ? mainColor : mainColor
    property color v1CustomComboBoxDropdownBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    property color v1CustomComboBoxDropdownShadowColor: darkTheme ? "#990D294D" : "#26383941"
    property int v1CustomComboBoxDropdownShadowBlur: darkTheme ? 15 : 19
    property int v1CustomComboBoxDropdownShadowYOffset: darkTheme ? 0 : 3
    property color v1CustomComboBoxDropdownItemTextColor: darkTheme ? "#AAFFFFFF" : "#383941"
    property color v1CustomComboBoxDropdownActiveItemTextColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on v1CustomComboBoxIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxActiveTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDisabledTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxActiveBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxBorderColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxActiveBorderColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDropdownBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDropdownShadowColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDropdownShadowBlur { NumberAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDropdownShadowYOffset { NumberAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDropdownItemTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomComboBoxDropdownActiveItemTextColor { ColorAnimation { duration: 250 } }

    // CustomToggleButton
    property color v1CustomToggleButtonHandleColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1CustomToggleButtonBackgroundColor: darkTheme ? "#80656878" : "#80656878"
    property color v1CustomToggleButtonToggledBackgroundColor: darkTheme ? mainColor : mainColor
    Behavior on v1CustomToggleButtonHandleColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomToggleButtonBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on v1CustomToggleButtonToggledBackgroundColor { ColorAnimation { duration: 250 } }

    // TableHeader
    property color v1TableHeaderTextColor: darkTheme ? "#AAFFFFFF" : "#383941"
    Behavior on v1TableHeaderTextColor { ColorAnimation { duration: 250 } }

    // PlansListRowDelegate
    property color v1plansListRowPlanNameColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color v1plansListRowActivePlanNameColor: darkTheme ? "#FFFFFF" : "#656878"
    property color v1plansListRowPlanSettingsIconColor: darkTheme ? "#AAFFFFFF" : "#8da1ba"
    property color v1plansListRowPlanSettingsActiveIconColor: darkTheme ? "#FFFFFF" : "#8da1ba"
    Behavior on v1plansListRowPlanNameColor { ColorAnimation { duration: 250 } }
    Behavior on v1plansListRowActivePlanNameColor { ColorAnimation { duration: 250 } }
    Behavior on v1plansListRowPlanSettingsIconColor { ColorAnimation { duration: 250 } }
    Behavior on v1plansListRowPlanSettingsActiveIconColor { ColorAnimation { duration: 250 } }
    // the plan name's tooltip: the frame's top and bottom edge, the fill between
    property color v1plansListRowTooltipEdgeColor: darkTheme ? "#F4000000" : "#F4000000"
    property color v1plansListRowTooltipFillColor: darkTheme ? "#F4FFFFFF" : "#F4FFFFFF"
    property color v1plansListRowTooltipBorderColor: darkTheme ? "#808080" : "#808080"
    property color v1plansListRowHoverLabelColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // TypeLine
    property color v1TypeLineTextColor: darkTheme ? "#AAFFFFFF" : "#3A3B41"
    property int v1TypeLineTextSize: darkTheme ? 13 : 13
    property color v1TypeLineActiveTextColor: darkTheme ? "#FFFFFF" : "#3A3B41"
    property int v1TypeLineActiveTextSize: darkTheme ? 13 : 13
    Behavior on v1TypeLineTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1TypeLineTextSize { NumberAnimation { duration: 250 } }
    Behavior on v1TypeLineActiveTextColor { ColorAnimation { duration: 250 } }
    Behavior on v1TypeLineActiveTextSize { NumberAnimation { duration: 250 } }

    // ZMUIPPP.ZelmoraBlockingItemsStatisticsPanel
    property color blockingItemsStatisticsPanelAllowlistGrayedColor: darkTheme ? "#4D656878" : "#4D656878"
    property color blockingItemsStatisticsPanelAllowlistActiveColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color blockingItemsStatisticsPanelBlocklistGrayedColor: darkTheme ? "#33FFFFFF" : "#D0D1D6"
    property color blockingItemsStatisticsPanelBlocklistActiveColor: darkTheme ? "#29B146" : "#29B146"
    property color blockingItemsStatisticsPanelBlockComputerActiveColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color blockingItemsStatisticsPanelBlockComputerGrayedColor: darkTheme ? "#4D656878" : "#4D656878"
    property color blockingItemsStatisticsPanelLabelColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color blockingItemsStatisticsPanelBlockGradientStartColor: darkTheme ? "#FF5252" : "#FF5252"
    property color blockingItemsStatisticsPanelAllowGradientStartColor: darkTheme ? "#43C760" : "#43C760"
    Behavior on blockingItemsStatisticsPanelAllowlistGrayedColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelAllowlistActiveColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelBlocklistGrayedColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelBlocklistActiveColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelBlockComputerActiveColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelBlockComputerGrayedColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelLabelColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelBlockGradientStartColor { ColorAnimation { duration: 250 } }
    Behavior on blockingItemsStatisticsPanelAllowGradientStartColor { ColorAnimation { duration: 250 } }

    // ZMUIP.ZelmoraBottomInformationPanel
    property color bottomInformationPanelBackgroundColor: darkTheme ? "#5844E1" : mainColor
    property color bottomInformationPanelTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    Behavior on bottomInformationPanelBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on bottomInformationPanelTextColor { ColorAnimation { duration: 250 } }

    // ZMUIW.QuickTimeScheduleWindow
    property color quickPeriodButtonColor: darkTheme ? "#FFFFFF" : mainColor
    property color quickPeriodButtonActiveColor: darkTheme ? "#CCFFFFFF" : "#CC4F97F0"
    property color quickPeriodTextColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color quickTimeIntervalButtonBorderColor: darkTheme ? "#1F4F97F0" : "#1F4F97F0"
    property color quickTimeIntervalButtonPressedColor: darkTheme ? "#1F4F97F0" : "#1F4F97F0"
    Behavior on quickPeriodButtonColor { ColorAnimation { duration: 250 } }
    Behavior on quickPeriodButtonActiveColor { ColorAnimation { duration: 250 } }
    Behavior on quickPeriodTextColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalButtonBorderColor { ColorAnimation { duration: 250 } }
    Behavior on quickTimeIntervalButtonPressedColor { ColorAnimation { duration: 250 } }

    // AccessPasswordWindow
    property color accessPasswordWindowMatchIndicatorColor: darkTheme ? "#CCFFFFFF" : "#8B8D99"
    property color accessPasswordWindowActiveMatchIndicatorColor: darkTheme ? "#FFFFFF" : mainColor
    property color accessPasswordWindowSuccessMatchIndicatorColor: darkTheme ? "#0CB817" : "#0CB817"
    Behavior on accessPasswordWindowMatchIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on accessPasswordWindowActiveMatchIndicatorColor { ColorAnimation { duration: 250 } }
    Behavior on accessPasswordWindowSuccessMatchIndicatorColor { ColorAnimation { duration: 250 } }

    // ZMUIW.PlanBreaksWindow
    property color planBreaksWindowBackgroundColor: darkTheme ? "#22304D" : "#3360DC"
    property color planBreaksWindowTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color planBreaksWindowPlanNameLabelColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color planBreaksWindowMessageLabelColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    Behavior on planBreaksWindowBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on planBreaksWindowTextColor { ColorAnimation { duration: 250 } }
    Behavior on planBreaksWindowPlanNameLabelColor { ColorAnimation { duration: 250 } }
    Behavior on planBreaksWindowMessageLabelColor { ColorAnimation { duration: 250 } }

    // ZMUIW.TimerWindow
    property color timerWindowBackgroundColor: darkTheme ? "#324670" : "#FFFFFF"
    property color timerWindowIconColor: darkTheme ? "#5844E1" : "#5844E1"
    property color timerWindowTitleColor: darkTheme ? "#FFFFFF" : "#5844E1"
    property color timerWindowMessageColor: darkTheme ? "#66FFFFFF" : "#354052"
    property color timerWindowAdditionalMessageColor: darkTheme ? "#66FFFFFF" : "#80354052"
    Behavior on timerWindowBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on timerWindowIconColor { ColorAnimation { duration: 250 } }
    Behavior on timerWindowTitleColor { ColorAnimation { duration: 250 } }
    Behavior on timerWindowMessageColor { ColorAnimation { duration: 250 } }
    Behavior on timerWindowAdditionalMessageColor { ColorAnimation { duration: 250 } }

    // Application
    property color pageBackgroundColor: darkTheme ? "#2A3856" : "#B3FAF9FF"
    property color appWindowBackgroundColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color appTextColor: darkTheme ? "#AAFFFFFF" : "#656878"
    Behavior on pageBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on appTextColor { ColorAnimation { duration: 250 } }

    // MainForm
    property color mainFormAppHeaderLeftGradientColor: darkTheme ? mainColor : mainColor
    property color mainFormAppHeaderRightGradientColor: darkTheme ? mainColor : mainColor
    property color mainFormAppHeaderShadowColor: darkTheme ? "#264F97F0" : "#634F97F0"
    property int mainFormAppHeaderShadowBlur: darkTheme ? 11 : 19
    property int mainFormAppHeaderShadowYOffset: darkTheme ? 4 : 5
    property color mainFormTabBarBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color mainFormTabBarBackgroundShadowColor: darkTheme ? "#260D214A" : "#0D000000"
    property int mainFormTabBarShadowBlur: darkTheme ? 9 : 40
    property color mainFormBackgroundColor: darkTheme ? "#2A3856" : "#B3FAF9FF"
    Behavior on mainFormAppHeaderLeftGradientColor { ColorAnimation { duration: 250 } }
    Behavior on mainFormAppHeaderRightGradientColor { ColorAnimation { duration: 250 } }
    Behavior on mainFormAppHeaderShadowColor { ColorAnimation { duration: 250 } }
    Behavior on mainFormAppHeaderShadowBlur { NumberAnimation { duration: 250 } }
    Behavior on mainFormAppHeaderShadowYOffset { NumberAnimation { duration: 250 } }
    Behavior on mainFormTabBarBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on mainFormTabBarBackgroundShadowColor { ColorAnimation { duration: 250 } }
    Behavior on mainFormTabBarShadowBlur { NumberAnimation { duration: 250 } }
    Behavior on mainFormBackgroundColor { ColorAnimation { duration: 250 } }

    // PlansPage
    property color plansPagePlansListViewBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color plansPagePlansListViewTitleBackgroundColor: darkTheme ? "#1B2A48" : "#EEEEF3"
    property color plansPagePlansListViewNonActivePlanBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color plansPagePlansListViewActivePlanBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    Behavior on plansPagePlansListViewBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on plansPagePlansListViewTitleBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on plansPagePlansListViewNonActivePlanBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on plansPagePlansListViewActivePlanBackgroundColor { ColorAnimation { duration: 250 } }
    // the e-mail subscription links and banner, and the pending request's overlay
    property color plansPageSubscribedLinkColor: darkTheme ? "#AAAAAA" : "#888888"
    property color plansPageSubscribeLinkColor: darkTheme ? "#999999" : "#777777"
    property color plansPageSubscribeBannerColor: darkTheme ? "#1B3A2A" : "#E8F5E9"
    property color plansPageSubscribeBannerBorderColor: darkTheme ? "#2E7D32" : "#81C784"
    property color plansPageSubscribeBannerTextColor: darkTheme ? "#C8E6C9" : "#2E7D32"
    property color plansPageSubscribeBannerSubtleTextColor: darkTheme ? "#AAAAAA" : "#555555"
    property color plansPageSubscribeBannerButtonColor: darkTheme ? "#2E7D32" : "#43A047"
    property color plansPageSubscribeBannerInputColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color plansPageSubscribeBannerInputBorderColor: darkTheme ? "#555555" : "#CCCCCC"
    property color plansPageSubscribeBannerInputTextColor: darkTheme ? "#EEEEEE" : "#000000"
    property color plansPagePendingOverlayColor: darkTheme ? "#80000000" : "#80000000"
    property color plansPageSubscribeBannerButtonTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // StatisticsPage
    property color statisticsPageViewBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color statisticsPageViewTitleBackgroundColor: darkTheme ? "#1B2A48" : "#EEEEF3"
    property color statisticsPageStatisticsDelegateTextColor: darkTheme ? "#CCFFFFFF" : "#656878"
    property color statisticsPageStatisticsDelegateSeparatorColor: darkTheme ? "#1AFFFFFF" : "#26383941"
    property color statisticsPageStatisticsPeriodLabelColor: darkTheme ? "#FFFFFF" : "#383941"
    property color statisticsPageCustomDatesLabelColor: darkTheme ? "#FFFFFF" : "#383941"
    Behavior on statisticsPageViewBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on statisticsPageViewTitleBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on statisticsPageStatisticsDelegateTextColor { ColorAnimation { duration: 250 } }
    Behavior on statisticsPageStatisticsDelegateSeparatorColor { ColorAnimation { duration: 250 } }
    Behavior on statisticsPageStatisticsPeriodLabelColor { ColorAnimation { duration: 250 } }
    Behavior on statisticsPageCustomDatesLabelColor { ColorAnimation { duration: 250 } }

    // StatisticsContent, StatisticsChart: the chart slices and the rows' colour
    // keys (the same in either theme), the slices' labels and the daily totals
    property color statisticsPagePaletteColor0: darkTheme ? "#4363d8" : "#4363d8"
    property color statisticsPagePaletteColor1: darkTheme ? "#2dc937" : "#2dc937"
    property color statisticsPagePaletteColor2: darkTheme ? "#f58231" : "#f58231"
    property color statisticsPagePaletteColor3: darkTheme ? "#e6194B" : "#e6194B"
    property color statisticsPagePaletteColor4: darkTheme ? "#911eb4" : "#911eb4"
    property color statisticsPagePaletteColor5: darkTheme ? "#42d4f4" : "#42d4f4"
    property color statisticsPagePaletteColor6: darkTheme ? "#ffe119" : "#ffe119"
    property color statisticsPagePaletteColor7: darkTheme ? "#f032e6" : "#f032e6"
    property color statisticsPagePaletteColor8: darkTheme ? "#bcf60c" : "#bcf60c"
    property color statisticsPagePaletteColor9: darkTheme ? "#9A6324" : "#9A6324"
    property color statisticsPagePaletteColor10: darkTheme ? "#008080" : "#008080"
    property color statisticsPagePaletteColor11: darkTheme ? "#800000" : "#800000"
    property color statisticsPagePaletteColor12: darkTheme ? "#000075" : "#000075"
    property color statisticsPagePaletteColor13: darkTheme ? "#e6beff" : "#e6beff"
    property color statisticsPagePaletteColor14: darkTheme ? "#aaffc3" : "#aaffc3"
    property color statisticsPagePaletteColor15: darkTheme ? "#ffd8b1" : "#ffd8b1"
    property color statisticsPagePaletteColor16: darkTheme ? "#fffac8" : "#fffac8"
    property color statisticsPagePaletteColor17: darkTheme ? "#fabebe" : "#fabebe"
    property color statisticsPagePaletteColor18: darkTheme ? "#808000" : "#808000"
    property color statisticsPagePaletteColor19: darkTheme ? "#808080" : "#808080"
    property color statisticsPagePaletteColor20: darkTheme ? "#000000" : "#000000"
    property color statisticsPagePaletteColor21: darkTheme ? "#56B4E9" : "#56B4E9"
    property color statisticsPagePaletteColor22: darkTheme ? "#006400" : "#006400"
    property color statisticsPagePaletteColor23: darkTheme ? "#E69F00" : "#E69F00"
    property color statisticsPagePaletteColor24: darkTheme ? "#C50020" : "#C50020"
    property color statisticsPagePaletteColor25: darkTheme ? "#7B4C9F" : "#7B4C9F"
    property color statisticsPagePaletteColor26: darkTheme ? "#00A3A6" : "#00A3A6"
    property color statisticsPagePaletteColor27: darkTheme ? "#D55E00" : "#D55E00"
    property color statisticsPagePaletteColor28: darkTheme ? "#CC79A7" : "#CC79A7"
    property color statisticsPagePaletteColor29: darkTheme ? "#4B0082" : "#4B0082"
    property color statisticsPagePaletteColor30: darkTheme ? "#2E8B57" : "#2E8B57"
    property color statisticsPagePaletteColor31: darkTheme ? "#CD5C5C" : "#CD5C5C"
    property color statisticsPagePaletteColor32: darkTheme ? "#9ACD32" : "#9ACD32"
    property color statisticsPagePaletteColor33: darkTheme ? "#6A5ACD" : "#6A5ACD"
    property color statisticsPagePaletteColor34: darkTheme ? "#8FBC8F" : "#8FBC8F"
    property color statisticsPagePaletteColor35: darkTheme ? "#FFA07A" : "#FFA07A"
    property color statisticsPagePaletteColor36: darkTheme ? "#B0C4DE" : "#B0C4DE"
    property color statisticsPagePaletteColor37: darkTheme ? "#F0E68C" : "#F0E68C"
    property color statisticsPagePaletteColor38: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color statisticsPagePaletteColor39: darkTheme ? "#D3D3D3" : "#D3D3D3"
    property color statisticsPagePaletteColor40: darkTheme ? "#A9A9A9" : "#A9A9A9"
    property color statisticsPagePaletteColor41: darkTheme ? "#555555" : "#555555"
    property color statisticsChartLabelColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color statisticsPageDailyTotalsColor: darkTheme ? "#8C9EFF" : "#2962FF"

    // SettingsPage
    property color settingsPageBackgroundColor: darkTheme ? "#2A3856" : "#C4FAF9FF"
    property color settingsPageSettingPanelBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    Behavior on settingsPageBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on settingsPageSettingPanelBackgroundColor { ColorAnimation { duration: 250 } }
    // the General and Accountability tabs' notes and the password fields
    property color settingsPageWarningTextColor: darkTheme ? "#FF9800" : "#A85600"
    property color settingsPageConfirmedTextColor: darkTheme ? "#4CAF50" : "#4CAF50"
    property color settingsPageMismatchTextColor: darkTheme ? "#E74C3C" : "#E74C3C"
    property color settingsPagePasswordBorderColor: darkTheme ? "#19000000" : "#19000000"
    property color settingsPagePasswordMismatchBorderColor: darkTheme ? "#19FF0000" : "#19FF0000"

    // PlanWizard pages
    property color wizardSeparatorColor: darkTheme ? "#33707070" : "#33707070"
    property color wizardTextColor: darkTheme ? "#AAFFFFFF" : "#656878"
    property color wizardGroupboxTitleLabelColor: darkTheme ? "#FFFFFF" : "#161616"
    property color wizardRemoveColor: darkTheme ? "#F33C3C" : "#F33C3C"
    Behavior on wizardSeparatorColor { ColorAnimation { duration: 250 } }
    Behavior on wizardTextColor { ColorAnimation { duration: 250 } }
    Behavior on wizardGroupboxTitleLabelColor { ColorAnimation { duration: 250 } }
    Behavior on wizardRemoveColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.PlanWizard
    property color planWizardColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color planWizardTopDecorationCircleColor: darkTheme ? "#0ACBDEF5" : "#59CBDEF5"
    property color planWizardBottomDecorationCircleColor: darkTheme ? "#0A4F97F0" : "#1A4F97F0"
    property color planWizardCloseIconColor: darkTheme ? "#FFFFFF" : "#383941"
    property color planWizardBackIconColor: darkTheme ? "#FFFFFF" : "#383941"
    property color planWizardPartnerNoticeColor: darkTheme ? "#334F97F0" : "#1A4F97F0"
    property color planWizardPartnerNoticeTextColor: darkTheme ? "#FFFFFF" : "#383941"
    property color planWizardSummaryBoxColor: darkTheme ? "#22304D" : "#F4F4FB"
    Behavior on planWizardColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardTopDecorationCircleColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardBottomDecorationCircleColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardCloseIconColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardBackIconColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardPartnerNoticeColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardPartnerNoticeTextColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardSummaryBoxColor { ColorAnimation { duration: 250 } }

    // ZMUICA.ZelmoraWizardPage
    property color planWizardPageScrollBarColor: darkTheme ? "#FFFFFF" : "#CC383941"
    property color planWizardPageScrollBarBackgroundColor: darkTheme ? "#26FFFFFF" : "#1F383941"
    Behavior on planWizardPageScrollBarColor { ColorAnimation { duration: 250 } }
    Behavior on planWizardPageScrollBarBackgroundColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.PlanDetailsPage
    property color planDetailsPageTextColor: darkTheme ? "#FFFFFF" : "#161616"
    property color planDetailsPageWarningColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color planDetailsPageNoteColor: darkTheme ? "#F5A623" : "#B45309"
    property color planDetailsPageBadgeTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    Behavior on planDetailsPageTextColor { ColorAnimation { duration: 250 } }
    Behavior on planDetailsPageWarningColor { ColorAnimation { duration: 250 } }
    Behavior on planDetailsPageNoteColor { ColorAnimation { duration: 250 } }
    Behavior on planDetailsPageBadgeTextColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.ProtectionPage
    property color protectionPageUnprotectedButtonColor: darkTheme ? "#3D4F73" : "#C9CBD5"
    property color protectionPageUnprotectedButtonTextColor: darkTheme ? "#CCFFFFFF" : "#383941"
    Behavior on protectionPageUnprotectedButtonColor { ColorAnimation { duration: 250 } }
    Behavior on protectionPageUnprotectedButtonTextColor { ColorAnimation { duration: 250 } }
    property color protectionPageProtectedButtonTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // ZMUIPPW.ApplicationsAddTargetPage
    property color applicationsAddTargetPageColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color applicationsAddTargetPageContentBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color applicationsAddTargetPageAlreadyAddedColor: darkTheme ? "#0CB817" : "#0CB817"
    Behavior on applicationsAddTargetPageColor { ColorAnimation { duration: 250 } }
    Behavior on applicationsAddTargetPageContentBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on applicationsAddTargetPageAlreadyAddedColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.ApplicationsTargetListsPage
    property color applicationsTargetListsPageColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color applicationsTargetListsLinkLabelColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on applicationsTargetListsPageColor { ColorAnimation { duration: 250 } }
    Behavior on applicationsTargetListsLinkLabelColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.WebsitesAddTargetPage
    property color websitesAddTargetPageColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color websitesAddTargetPageContentBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color websitesAddTargetPageAlreadyAddedColor: darkTheme ? "#0CB817" : "#0CB817"
    Behavior on websitesAddTargetPageColor { ColorAnimation { duration: 250 } }
    Behavior on websitesAddTargetPageContentBackgroundColor { ColorAnimation { duration: 250 } }
    Behavior on websitesAddTargetPageAlreadyAddedColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.WebsitesTargetListsPage
    property color websitesTargetListsPageColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color websitesTargetListsLinkLabelColor: darkTheme ? "#FFFFFF" : mainColor
    Behavior on websitesTargetListsPageColor { ColorAnimation { duration: 250 } }
    Behavior on websitesTargetListsLinkLabelColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.ScheduleModeSchedulePage
    property color scheduleModeSchedulePageLinkLabelColor: darkTheme ? "#FFFFFF" : "#383941"
    property color scheduleModeSchedulePageTimeLinePanelColor: darkTheme ? "#22304D" : "#FFFFFF"
    Behavior on scheduleModeSchedulePageLinkLabelColor { ColorAnimation { duration: 250 } }
    Behavior on scheduleModeSchedulePageTimeLinePanelColor { ColorAnimation { duration: 250 } }

    // ZMUIPPW.ScheduleModeSchedulePage, ScheduleModeDaySequencePage: the day buttons
    property color scheduleDaySelectedColor: darkTheme ? "#0CB817" : "#0CB817"
    property color scheduleDayEmptyColor: darkTheme ? "#4A5773" : "#B9BDC7"
    property color scheduleDayTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    Behavior on scheduleDaySelectedColor { ColorAnimation { duration: 250 } }
    Behavior on scheduleDayEmptyColor { ColorAnimation { duration: 250 } }
    Behavior on scheduleDayTextColor { ColorAnimation { duration: 250 } }

    // ZMUID.ZelmoraLoginDialog
    property color zelmoraLoginDialogTextColor: darkTheme ? "#FFFFFF" : "#161616"
    property color zelmoraLoginDialogTitleTextColor: darkTheme ? "#FFFFFF" : mainColor
    property color zelmoraLoginDialogErrorTextColor: darkTheme ? "#F33C3C" : "#FF1A03"
    property color zelmoraLoginDialogLinkTextColor: darkTheme ? "#FFFFFF" : mainColor
    property color zelmoraLoginDialogHoveredLinkTextColor: darkTheme ? mainColor : "#0CB817"
    property string zelmoraLoginDialogIcon: windowControllerMain ? "qrc:/resources/icons/" + windowControllerMain.applicationName + (darkTheme ? "_white.svg" : "_blue.svg") : ""

    // ZMUIC.ZelmoraTextField (read-only text)
    property color textFieldReadOnlyTextColor: darkTheme ? "#999999" : "#999999"

    // ZMUIC.ZelmoraCalendarItem, ZMUIC.ZelmoraChipButton, dialogs
    property color calendarItemSelectedTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color chipButtonShadowColor: darkTheme ? "#634F97F0" : "#634F97F0"
    property color dialogDisabledButtonColor: darkTheme ? "#8B8D99" : "#8B8D99"
    property color dialogErrorColor: darkTheme ? "#FF1A03" : "#FF1A03"
    property color passwordToggleMaskedColor: darkTheme ? "#656878" : "#656878"

    // ThemePicker (onboarding): previews of both themes, the same in either
    property color themePickerBackgroundColor: darkTheme ? "#F0F0F5" : "#F0F0F5"
    property color themePickerTitleColor: darkTheme ? "#2C2C2C" : "#2C2C2C"
    property color themePickerHintColor: darkTheme ? "#888888" : "#888888"
    property color themePickerLightCardColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color themePickerLightCardBorderColor: darkTheme ? "#DDDDDD" : "#DDDDDD"
    property color themePickerLightCardAccentColor: darkTheme ? "#4F97F0" : "#4F97F0"
    property color themePickerLightCardBarColor: darkTheme ? "#F5F5F5" : "#F5F5F5"
    property color themePickerLightCardBarTextColor: darkTheme ? "#666666" : "#666666"
    property color themePickerLightCardLineColor: darkTheme ? "#F0F0F0" : "#F0F0F0"
    property color themePickerLightCardCaptionColor: darkTheme ? "#2C2C2C" : "#2C2C2C"
    property color themePickerDarkCardColor: darkTheme ? "#1E2A3A" : "#1E2A3A"
    property color themePickerDarkCardBorderColor: darkTheme ? "#444444" : "#444444"
    property color themePickerDarkCardAccentColor: darkTheme ? "#5844E1" : "#5844E1"
    property color themePickerDarkCardBarColor: darkTheme ? "#2A3856" : "#2A3856"
    property color themePickerDarkCardBarTextColor: darkTheme ? "#AAAAAA" : "#AAAAAA"
    property color themePickerDarkCardLineColor: darkTheme ? "#253550" : "#253550"
    property color themePickerDarkCardCaptionColor: darkTheme ? "#EEEEEE" : "#EEEEEE"

    // NotificationsWindow
    property color notificationsModernBorderColor: darkTheme ? "#5BA3D9" : "#5BA3D9"
    property color notificationsModernBackgroundColor: darkTheme ? "#2B5B84" : "#2B5B84"
    property color notificationsModernOutlineColor: darkTheme ? "#40000000" : "#40000000"
    property color notificationsModernCloseCrossColor: darkTheme ? "#80FFFFFF" : "#80FFFFFF"
    property color notificationsModernMessageColor: darkTheme ? "#D0E8FF" : "#D0E8FF"
    property color notificationsClassicGradientStartColor: darkTheme ? "#529AC4" : "#529AC4"
    property color notificationsClassicGradientEndColor: darkTheme ? "#CC529AC4" : "#CC529AC4"
    property color notificationsTitleColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // ZMDialogButton
    property color dialogButtonInactiveColor: darkTheme ? "#8A96A0" : "#8A96A0"
    property color dialogButtonBlueBorderColor: darkTheme ? "#3A7BD5" : "#3A7BD5"
    property color dialogButtonBlueGradientStartColor: darkTheme ? "#4F97F0" : "#4F97F0"
    property color dialogButtonBlueGradientEndColor: darkTheme ? "#3A7BD5" : "#3A7BD5"

    // AccessPasswordWindow (field and buttons)
    property color accessPasswordWindowFieldBorderColor: darkTheme ? "#19000000" : "#19000000"
    property color accessPasswordWindowWrongFieldBorderColor: darkTheme ? "#19FF0000" : "#19FF0000"
    property color accessPasswordWindowButtonColor: darkTheme ? "#FF4F97F0" : "#FF4F97F0"
    property color accessPasswordWindowButtonTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // ButtonImage
    property color buttonImageHoverColor: darkTheme ? "#20FFFFFF" : "#20FFFFFF"
    property color buttonImagePressedColor: darkTheme ? "#20000000" : "#20000000"

    // DateRangeCalendar
    property color dateRangeCalendarEndpointColor: darkTheme ? "#4363D8" : "#4363D8"
    property color dateRangeCalendarRangeColor: darkTheme ? "#204363D8" : "#204363D8"
    property color dateRangeCalendarEndpointTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // CustomTextInput
    property color customTextInputBorderColor: darkTheme ? "#00ADB1" : "#00ADB1"
    property color customTextInputGradientColor: darkTheme ? "#F0FFFFFF" : "#F0FFFFFF"
    property color customTextInputPlaceholderColor: darkTheme ? "#888888" : "#888888"

    // CustomCheckBox
    property color customCheckBoxUncheckedColor: darkTheme ? "#656878" : "#656878"
    property color customCheckBoxKnobColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // TypeLine (inactive plan)
    property color typeLineInactiveStripColor: darkTheme ? "#D0D1D6" : "#D0D1D6"

    // MainForm (new badge, the header's title and version)
    property color mainFormNewBadgeStartColor: darkTheme ? "#F7941D" : "#F7941D"
    property color mainFormNewBadgeEndColor: darkTheme ? "#F05A28" : "#F05A28"
    property color mainFormNewBadgeTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color mainFormTitleColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color mainFormVersionColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // ZMUIPPOW.OnboardingWizard
    property color onboardingWizardBackgroundColor: darkTheme ? "#1E2A3A" : "#F5F6FA"
    property color onboardingWizardTextColor: darkTheme ? "#FFFFFF" : "#2C2C2C"
    property color onboardingWizardSecondaryTextColor: darkTheme ? "#AAFFFFFF" : "#4B5563"
    property color onboardingWizardCardColor: darkTheme ? "#2A3856" : "#FFFFFF"
    property color onboardingWizardCardBorderColor: darkTheme ? "#3D4F73" : "#DDE1EA"
    property color onboardingWizardCurrentPageColor: darkTheme ? mainColor : mainColor
    property color onboardingWizardInactiveDotColor: darkTheme ? "#4DFFFFFF" : "#C9CED8"
    property color onboardingWizardIconCircleColor: darkTheme ? "#324670" : "#EEF2FA"
    property color onboardingWizardErrorTextColor: darkTheme ? "#F33C3C" : "#F33C3C"
    property color onboardingWizardSelectedTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    // The custom hours' spin boxes: the onboarding's own surfaces in dark,
    // the number spin box's light look in light.
    property color onboardingWizardHourBoxColor: darkTheme ? "#2A3856" : "#E4E4EB"
    property color onboardingWizardHourBoxIndicatorColor: darkTheme ? "#3D4F73" : "#C9CBD5"

    // The Helper window (a widget dialog, through Forms/HelperWindowColors)
    property color helperWindowBackgroundColor: darkTheme ? "#2A3856" : "#EFEFEF"
    property color helperWindowTextColor: darkTheme ? "#FFFFFF" : "#000000"
    property color helperWindowTableBackgroundColor: darkTheme ? "#22304D" : "#FFFFFF"
    property color helperWindowTableAlternateBackgroundColor: darkTheme ? "#273654" : "#F7F7F7"
    property color helperWindowHeaderBackgroundColor: darkTheme ? "#324670" : "#EFEFEF"
    property color helperWindowSelectionColor: darkTheme ? mainColor : "#308CC6"
    property color helperWindowSelectedTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color helperWindowLineColor: darkTheme ? "#3D4F73" : "#B8B8B8"

    // AnonymousDataConsentDialog (the login hint)
    property color anonymousConsentLoginHintColor: darkTheme ? "#CC3333" : "#CC3333"
    // AICoachWindow (the report view, its suggested changes and rating)
    property color coachRuleColor: darkTheme ? "#3A4A6A" : "#E0E0E0"
    property color coachSuccessTextColor: darkTheme ? "#66BB6A" : "#2E7D32"
    property color coachErrorTextColor: darkTheme ? "#FF6B6B" : "#CC3333"
    property color coachTrendFallColor: darkTheme ? "#66BB6A" : "#4CAF50"
    property color coachTrendRiseColor: darkTheme ? "#FF6B6B" : "#F44336"
    property color coachDeleteConfirmColor: darkTheme ? "#FF6B6B" : "#D32F2F"
    property color coachSelectionColor: darkTheme ? "#3390FF" : "#3390FF"
    property color coachSelectedTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color coachVersionTextColor: darkTheme ? "#BBBBBB" : "#BBBBBB"
    property color coachConfirmBackdropColor: darkTheme ? "#80000000" : "#80000000"
    property color coachConfirmBorderColor: darkTheme ? "#3A4A6A" : "#D0D0D0"
    // Older widgets of the items folder (painted buttons, hints, menu, covers,
    // particle trail): their fixed colours, the same in either theme
    property color v1ButtonOptionsViewBackgroundColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1ButtonOptionsViewBorderColor: darkTheme ? "#E8E8E8" : "#E8E8E8"
    property color v1ButtonComboBackgroundColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1ButtonComboBorderColor: darkTheme ? "#E6E6E6" : "#E6E6E6"
    property color v1ButtonComboTextColor: darkTheme ? "#000000" : "#000000"
    property color v1SelectViewButtonsSelectedColor: darkTheme ? "#539331" : "#539331"
    property color v1SelectViewButtonsNotSelectedColor: darkTheme ? "#00000000" : "#00000000"
    property color v1SelectViewButtonsBorderColor: darkTheme ? "#E7E7E7" : "#E7E7E7"
    property color v1HintLayerBorderColor: darkTheme ? "#808080" : "#808080"
    property color v1HintLayerEdgeColor: darkTheme ? "#F7000000" : "#F7000000"
    property color v1HintLayerColor: darkTheme ? "#F7FFFFFF" : "#F7FFFFFF"
    property color v1PlanCellCaptionColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1PlanWizardProgressStepColor: darkTheme ? "#343F4E" : "#343F4E"
    property color v1PlanWizardProgressTotalColor: darkTheme ? "#656878" : "#656878"
    property color v1BreaksListRemoveColor: darkTheme ? "#FF1A03" : "#FF1A03"
    property color v1BreakSelectionBorderColor: darkTheme ? "#D0D1D6" : "#D0D1D6"
    property color v1BreaksListBackgroundColor: darkTheme ? "#B3FFFFFF" : "#B3FFFFFF"
    property color v1FocusTargetLineTextColor: darkTheme ? "#191919" : "#191919"
    property color v1PopupMenuTextColor: darkTheme ? "#383941" : "#383941"
    property color v1PopupMenuBackgroundColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1PopupMenuShadowColor: darkTheme ? "#383941" : "#383941"
    property color v1ErrorMaskColor: darkTheme ? "#E6878282" : "#E6878282"
    property color v1ErrorMaskTextColor: darkTheme ? "#000000" : "#000000"
    property color v1ErrorMaskHintColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1MyShadowColor: darkTheme ? "#1E1E1E" : "#1E1E1E"
    property color v1ParticlesStarFirstColor: darkTheme ? "#FF0000" : "#FF0000"
    property color v1ParticlesStarSecondColor: darkTheme ? "#800080" : "#800080"
    property color v1ParticlesStarThirdColor: darkTheme ? "#FFA500" : "#FFA500"
    property color v1ParticlesGlowFirstColor: darkTheme ? "#00FFFF" : "#00FFFF"
    property color v1ParticlesGlowSecondColor: darkTheme ? "#FFD700" : "#FFD700"
    property color v1ParticlesGlowThirdColor: darkTheme ? "#EE82EE" : "#EE82EE"

    // Older choosers and time fields of the items and choosers folders:
    // their fixed colours, the same in either theme
    property color v1ButtonActivatableHoverColor: darkTheme ? "#20FFFFFF" : "#20FFFFFF"
    property color v1ButtonActivatablePressedColor: darkTheme ? "#20000000" : "#20000000"
    property color v1ButtonActivatableTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1ButtonActivatableTextStyleColor: darkTheme ? "#4F000000" : "#4F000000"
    property color v1StringChooserColor: darkTheme ? "#999999" : "#999999"
    property color v1StringChooserBorderColor: darkTheme ? "#808080" : "#808080"
    property color v1StringChooserFieldColor: darkTheme ? "#CCF2F1" : "#CCF2F1"
    property color v1StringChooserFieldBorderColor: darkTheme ? "#19000000" : "#19000000"
    property color v1TimeFieldColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1TimeFieldButtonColor: darkTheme ? "#EEEEF1" : "#EEEEF1"
    property color v1TimeFieldActiveColor: darkTheme ? "#F3F5F8" : "#F3F5F8"
    property color v1TimeFieldBorderColor: darkTheme ? "#656878" : "#656878"
    property color v1TimeFieldTextColor: darkTheme ? "#383941" : "#383941"
    property color v1TimeFieldShadowColor: darkTheme ? "#383941" : "#383941"

    // The wizard's target table, the calendar and the weekday toggles of the
    // items folder: their fixed colours, the same in either theme
    property color v1WizardTableColor: darkTheme ? "#F0FFFFFF" : "#F0FFFFFF"
    property color v1WizardTableBorderColor: darkTheme ? "#808080" : "#808080"
    property color v1WizardTableTextColor: darkTheme ? "#000000" : "#000000"
    property color v1WizardTableRemoveCellColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1TableHeaderWizardColor: darkTheme ? "#F7F7F7" : "#F7F7F7"
    property color v1TableHeaderWizardBorderColor: darkTheme ? "#A9A9A9" : "#A9A9A9"
    property color v1TableHeaderWizardTextColor: darkTheme ? "#000000" : "#000000"
    property color v1CustomCalendarColor: darkTheme ? "#FFFFFF" : "#FFFFFF"
    property color v1CustomCalendarBorderColor: darkTheme ? "#808080" : "#808080"
    property color v1CustomCalendarTextColor: darkTheme ? "#000000" : "#000000"
    property color v1CustomCalendarWeekNumberColor: darkTheme ? "#D3D3D3" : "#D3D3D3"
    property color v1CustomCalendarTodayColor: darkTheme ? "#FF0000" : "#FF0000"
    property color v1WeekDaySelectionSelectedTextColor: darkTheme ? "#FFFFFF" : "#FFFFFF"

    // The ring of the control that holds the keyboard focus, on every screen
    property color focusRingColor: darkTheme ? "#8FB8FF" : "#1D64C8"
    Behavior on focusRingColor { ColorAnimation { duration: 250 } }
}
