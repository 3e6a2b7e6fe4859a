import QtQuick
import QtTest
import "qrc:/QML/Items"

// The particle trail as drawn: particles along the path it runs, the same
// path again changing nothing, and a new path wiping the particles at once.
Rectangle {
    id: _root

    width: 600
    height: 320
    color: "#000000"

    Path {
        id: _left

        startX: 50
        startY: 100
        PathLine { x: 150; y: 100 }
        PathLine { x: 150; y: 200 }
        PathLine { x: 50; y: 200 }
        PathLine { x: 50; y: 100 }
    }

    Path {
        id: _right

        startX: 450
        startY: 100
        PathLine { x: 550; y: 100 }
        PathLine { x: 550; y: 200 }
        PathLine { x: 450; y: 200 }
        PathLine { x: 450; y: 100 }
    }

    Particles {
        id: _trail

        anchors.fill: parent
    }

    TestCase {
        name: "ParticleTrail"
        when: windowShown

        // Lit pixels of a band of columns, sampled on a grid.
        function litIn(image, fromX, toX) {
            let lit = 0
            for (let x = fromX; x < toX; x += 3) {
                for (let y = 80; y < 220; y += 3) {
                    const pixel = image.pixel(x, y)
                    if (pixel.r + pixel.g + pixel.b > 0.15)
                        ++lit
                }
            }
            return lit
        }

        function test_newPathWipesTheTrail() {
            // Long-lived particles that stay where they were left: only a
            // wipe can clear the band they were left in.
            // Fewer of them first: one particle painter draws at most 16383.
            _trail.emiterRate = 300
            _trail.emiterLife = 20000
            _trail.speed = 20000
            _trail.disableVelocity()
            const point = findChild(_trail, "pointTarget")
            _trail.currentPath = _left
            compare([point.x, point.y], [50, 100])
            tryVerify(function() { return litIn(grabImage(_root), 30, 170) > 20 }, 5000, "a trail along the left path")
            verify(litIn(grabImage(_root), 430, 570) === 0)

            // The same path again: the point runs on from where it is.
            const fromStart = function() { return Math.abs(point.x - 50) + Math.abs(point.y - 100) }
            tryVerify(function() { return fromStart() > 10 })
            _trail.currentPath = _left
            verify(fromStart() > 5, "jumped back to " + point.x + ", " + point.y)
            verify(litIn(grabImage(_root), 30, 170) > 20)

            _trail.currentPath = _right
            compare([point.x, point.y], [450, 100])
            tryVerify(function() { return litIn(grabImage(_root), 30, 170) === 0 }, 3000, "the left trail wiped")
            tryVerify(function() { return litIn(grabImage(_root), 430, 570) > 20 }, 5000, "a trail along the right path")
        }
    }
}
