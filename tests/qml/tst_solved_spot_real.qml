import QtQuick
import QtTest
import Tessaval

// The real window after a solve, with the set-up page edited and nothing
// solved again: the results page, practice and its hand log show the spot
// that was solved, and a re-solve's progress follows the map it runs.
TestCase {
    id: testCase
    name: "SolvedSpotReal"
    when: windowShown

    property var window
    property var shell
    property var setup
    property var results
    // The solve page and the top bar at the first iteration of a run.
    property var atFirstIteration: null

    Connections {
        target: appController
        function onStatusTextChanged() {
            if (testCase.atFirstIteration === null && String(appController.statusText).indexOf("Iter ") === 0)
                testCase.atFirstIteration = {
                    pageTotal: testCase.item("solvePage").progressWheelTotalIterations,
                    barTotal: testCase.item("topBar").progressWheelTotalIterations,
                    target: testCase.item("targetValue", testCase.item("solvePage")).text
                }
        }
    }

    function item(name, parent) {
        const found = findChild(parent || window, name)
        verify(found, name)
        return found
    }

    // A river pot of 100, raked 5 % up to 3, solved from the set-up.
    function solveRiverSpot(rakePercent) {
        const state = {
            boardText: "Ks7h2d5c9h", startingStreet: "river", startingPot: 100, effectiveStack: 200,
            rakePercent: rakePercent, rakeCap: 3, maxIterations: 400, targetExploitability: 0, threadCount: 2,
            oopRangeText: "AA, KK, 77, AK, KQ, QJs, 65s", ipRangeText: "QQ, JJ, 99, AQ, KJ, T9s, 98s"
        }
        for (const seat of ["oop", "ip"])
            for (const street of ["Flop", "Turn", "River"]) {
                state[seat + street + "BetSizesText"] = "50"
                state[seat + street + "RaiseSizesText"] = "a"
            }
        shell.applyProjectState(state)
        shell.hasProject = true
        shell.syncPagesFromRoot()
        const map = shell._solveMemCfg()
        solve(map)
        return map
    }

    function solve(map) {
        appController.startSolveWithConfig(map)
        tryVerify(function () { return !appController.running }, 60000)
        compare(appController.statusText, "Done")
    }

    function goTo(key, index) {
        keyClick(key, Qt.ControlModifier)
        compare(shell.navIndex, index)
        waitForRendering(window.contentItem)
    }

    function initTestCase() {
        window = Qt.createComponent("qrc:/Tessaval/Main.qml").createObject(null, { width: 1540, height: 1100 })
        window.show()
        window.width = 1540
        window.height = 1100
        tryCompare(window, "visible", true)
        shell = item("appShell")
        setup = item("projectPage")
        results = item("resultsPage")
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_resultsAndPracticeKeepTheSolvedSpot() {
        const map = solveRiverSpot(5)

        // The set-up page gets another rake and board.
        goTo(Qt.Key_2, 1)
        const rake = item("rakePercentField", setup)
        rake.forceActiveFocus()
        rake.selectAll()
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        mouseClick(item("slot0", setup.boardDisplay))
        const picker = item("cardPickerDialog", setup)
        tryCompare(picker, "opened", true)
        mouseClick(item("card_2h", picker.picker))
        tryCompare(picker, "visible", false)
        compare([shell.rakePercent, shell.boardText], [0, "2h7h2d5c9h"])

        goTo(Qt.Key_4, 3)
        compare(item("headerBoard", results).boardText, "Ks7h2d5c9h")
        compare(item("figure_rake", results).valueText, "3.00")

        // One practice hand, checked down, on the board solved.
        results.playStepDelayMs = 0
        results.playStopOnSuboptimalAction = false
        mouseClick(item("playToggleButton", results))
        waitForRendering(results)
        mouseClick(item("playAsBothButton", results))
        for (let step = 0; step < 20 && !results.playHandComplete; ++step) {
            if (results.playTickTimer.running) {
                results.playTickTimer.stop()
                results.playTick()
            }
            const kinds = results._actionListAtPlayNode().map(function (a) { return String(a.actionType).split(" ")[0] })
            if (results.playAwaitingUserAction)
                results.practiceEngine._handleUserPlayAction(Math.max(kinds.indexOf("check"), kinds.indexOf("call")))
        }
        verify(results.playHandComplete)
        compare(results.playBoardText, "Ks7h2d5c9h")

        // Saved and opened again, the result keeps its rake.
        const url = String(testFolderUrl) + "/raked.tessavalproj"
        verify(item("homePage")._saveProjectTo(url))
        verify(item("homePage")._openProjectFrom(url))
        compare([shell.navIndex, shell.rakePercent, item("figure_rake", results).valueText], [3, 0, "3.00"])

        // After a solve without rake, the hand keeps the rake it was played with.
        map.rake_percent = 0
        solve(map)
        mouseClick(item("playToggleButton", results))
        const row = item("handLogRow", item("handLogList", results))
        tryVerify(function () { return row.width > 0 })
        waitForRendering(results)
        mouseClick(row)
        compare([results.playSelectedLogIndex, results.playSelectedDetails.rakeTaken], [0, 3])
        results.playMode = false
    }

    function test_aReSolveShowsTheProgressOfItsMap() {
        solveRiverSpot(0)
        // The set-up's target and limit change; the re-solve runs the map solved.
        goTo(Qt.Key_2, 1)
        mouseClick(item("targetPreset1", setup))
        shell.maxIterations = 40
        goTo(Qt.Key_4, 3)
        mouseClick(item("nodeLockModeButton", results))
        waitForRendering(results)
        atFirstIteration = null
        mouseClick(item("reSolveButton", results))
        compare(shell.navIndex, 2)
        tryVerify(function () { return !appController.running }, 60000)
        compare(JSON.stringify(atFirstIteration), JSON.stringify({ pageTotal: 400, barTotal: 400, target: "0% (= 0.00)" }))
        // Idle, the solve page shows the set-up's next solve again.
        compare([shell.targetExploitability, item("targetValue", item("solvePage")).text], [1, "1% (= 1.00)"])
    }
}
