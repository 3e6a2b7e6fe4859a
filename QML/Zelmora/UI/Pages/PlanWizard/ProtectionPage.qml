import QtQuick

// The Protection step until its own page.
WizardStandInPage {
    title: qsTr("Protection")
}
