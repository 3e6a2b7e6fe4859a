import QtQuick
import QtQuick.Templates as T

// The bare button of the templates, the base of the tool button: no
// background, no content, nothing of its own.
T.Button {
}
