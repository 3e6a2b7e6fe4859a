import QtQuick

// A timing page until its own: the page contract of a type page.
WizardStandInPage {
    signal changeTypeRequested()

    title: qsTr("Schedule (Weekly Schedule)")
}
