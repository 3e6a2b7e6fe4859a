import QtQuick
import QtQuick.Particles
import Zelmora.UI.Style as ZMUIS

// Two coloured particle trails behind a point that runs round a path, lap
// after lap; a new path wipes the particles and starts from its beginning.
Item {
    id: root

    property Path currentPath
    property alias speed: pathAnim.duration
    property alias alpha: imageParticle1.alpha
    property alias emiterRate: trailsNormal.emitRate
    property alias emiterLife: trailsNormal.lifeSpan
    property alias size: trailsNormal.size
    property PointDirection dummyDirection: PointDirection {}

    // Particles stay where they were emitted for their whole life.
    function disableVelocity() {
        trailsNormal.velocity = dummyDirection
        trailsNormal.acceleration = dummyDirection
        trailsNormal.velocityFromMovement = 0
    }

    onCurrentPathChanged: {
        pathSeqAnim.stop()
        // A cleared path leaves the point where it stopped.
        if (!currentPath)
            return
        pointTarget.x = currentPath.startX
        pointTarget.y = currentPath.startY
        pathAnim.path = currentPath
        sys1.reset()
        sys2.reset()
        pathSeqAnim.start()
    }

    component ColorCycle: SequentialAnimation {
        property color first
        property color second
        property color third

        loops: Animation.Infinite
        running: true

        ColorAnimation { from: first; to: second; duration: 1000 }
        ColorAnimation { from: second; to: third; duration: 1000 }
        ColorAnimation { from: third; to: first; duration: 1000 }
    }

    Item {
        id: pointTarget

        objectName: "pointTarget"
        width: 5
        height: 5
        x: 0
        y: 0
        visible: false

        SequentialAnimation {
            id: pathSeqAnim

            objectName: "pathSeqAnim"
            loops: Animation.Infinite
            running: false

            PathAnimation {
                id: pathAnim

                target: pointTarget
                duration: 1500
                easing.type: Easing.Linear
                orientation: PathAnimation.RightFirst
                anchorPoint: Qt.point(0, 0)
            }
        }
    }

    ParticleSystem {
        id: sys1

        objectName: "sys1"
        anchors.fill: parent
    }

    ImageParticle {
        id: imageParticle1

        anchors.fill: parent
        system: sys1
        source: "qrc:///particleresources/star.png"
        colorVariation: 0.3
        alpha: 0.8

        ColorCycle on color {
            first: ZMUIS.ZelmoraTheme.v1ParticlesStarFirstColor
            second: ZMUIS.ZelmoraTheme.v1ParticlesStarSecondColor
            third: ZMUIS.ZelmoraTheme.v1ParticlesStarThirdColor
        }
    }

    Emitter {
        id: trailsNormal

        objectName: "trailsNormal"
        system: sys1
        x: pointTarget.x
        y: pointTarget.y
        emitRate: 1200
        lifeSpan: 450
        size: 4
        sizeVariation: 2
        velocity: PointDirection { xVariation: 4; yVariation: 4 }
        acceleration: PointDirection { xVariation: 10; yVariation: 10 }
        velocityFromMovement: 8
    }

    ParticleSystem {
        id: sys2

        objectName: "sys2"
        anchors.fill: parent
    }

    ImageParticle {
        anchors.fill: parent
        system: sys2
        source: "qrc:///particleresources/glowdot.png"
        colorVariation: 0.5
        alpha: imageParticle1.alpha

        ColorCycle on color {
            first: ZMUIS.ZelmoraTheme.v1ParticlesGlowFirstColor
            second: ZMUIS.ZelmoraTheme.v1ParticlesGlowSecondColor
            third: ZMUIS.ZelmoraTheme.v1ParticlesGlowThirdColor
        }
    }

    Emitter {
        id: trailsStars

        objectName: "trailsStars"
        system: sys2
        x: pointTarget.x
        y: pointTarget.y
        emitRate: trailsNormal.emitRate
        lifeSpan: Math.floor(trailsNormal.lifeSpan * 5 / 4)
        size: trailsNormal.size
        sizeVariation: trailsNormal.sizeVariation
        velocity: trailsNormal.velocity
        acceleration: trailsNormal.acceleration
        velocityFromMovement: trailsNormal.velocityFromMovement
    }
}
