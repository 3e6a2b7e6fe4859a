import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The rating of the current report, open for a comment once a thumb is chosen.
Column {
    id: _feedbackRow
    objectName: "feedbackRow"

    // The coach engine the rating goes to, and the user's goals text.
    property var coach: null
    property string userContext: ""
    property bool ratingSent: false

    // A report rated down while the user has told the coach no goals.
    signal contextWanted()

    // A thumb clicked: chosen, or taken back when it was. True when chosen.
    function rate(thumb, other, rating) {
        if (thumb.selected) {
            thumb.selected = false
            ratingSent = false
            coach.submitFeedback("", "")
            return false
        }
        thumb.selected = true
        other.selected = false
        ratingSent = true
        coach.submitFeedback(rating, "")
        return true
    }

    function sendComment() {
        const rating = _thumbsUp.selected ? "up" : "down"
        coach.submitFeedback(rating, _feedbackComment.text)
        reset()
    }

    // The rating controls start anew.
    function reset() {
        _thumbsUp.selected = false
        _thumbsDown.selected = false
        ratingSent = false
        _feedbackComment.text = ""
    }

    spacing: 6

    AICoachRuleLine {}

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        AICoachThumb {
            id: _thumbsUp
            objectName: "thumbsUp"

            text: "👍"
            onClicked: _feedbackRow.rate(_thumbsUp, _thumbsDown, "up")
        }

        AICoachThumb {
            id: _thumbsDown
            objectName: "thumbsDown"

            text: "👎"
            onClicked: {
                if (_feedbackRow.rate(_thumbsDown, _thumbsUp, "down") && _feedbackRow.userContext.trim() === "")
                    _feedbackRow.contextWanted()
            }
        }
    }

    Row {
        id: _commentRow
        objectName: "commentRow"

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 400)
        spacing: 8
        visible: _thumbsUp.selected || _thumbsDown.selected

        TextField {
            id: _feedbackComment
            objectName: "feedbackComment"

            width: _commentRow.width - _sendButton.width - 8
            height: 28
            maximumLength: 1000
            placeholderText: qsTr("Share your thoughts (optional)")
            placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(12)
            background: Rectangle {
                radius: 4
                color: ZMUIS.ZelmoraTheme.windowBackgroundColor
                border.width: 1
                border.color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor
            }
        }

        ZMDialogButton {
            id: _sendButton
            objectName: "sendButton"

            minimumWidth: 70
            height: 28
            enabled: _feedbackComment.text.trim() !== ""
            isActive: enabled
            text: qsTr("Send")
            onClicked: _feedbackRow.sendComment()
        }
    }

    AICoachNote {
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: UI.fnt(10)
        opacity: 0.7
        text: qsTr("Feedback is anonymous")
    }

    AICoachNote {
        objectName: "contextTip"

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 400)
        visible: _thumbsDown.selected && _feedbackRow.userContext !== ""
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: UI.fnt(10)
        opacity: 0.6
        text: qsTr("Tip: Update your context above to help the coach understand your goals better.")
    }
}
