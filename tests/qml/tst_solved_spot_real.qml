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
    // The solve page and the top bar at the first iteration of a run, and
    // every report after which the two show different percentages.
    property var atFirstIteration: null
    property var percentsApart: []

    Connections {
        target: appController
        function onStatusTextChanged() {
            const page = testCase.item("solvePage")
            if (testCase.atFirstIteration === null && String(appController.statusText).indexOf("Iter ") === 0)
                testCase.atFirstIteration = {
                    pageTotal: page.progressWheelTotalIterations,
                    barTotal: testCase.item("topBar").progressWheelTotalIterations,
                    target: testCase.item("targetValue", page).text,
                    threads: testCase.item("threadBox", page).displayText,
                    metrics: ["elapsedMetric", "remainingMetric", "speedMetric"].map(function (name) {
                        return testCase.item(name, page).value
                    })
                }
        }
    }

    // After every other handler of a report (connected once the window is);
    // the ring's percentage is there also while it spins.
    function comparePercents() {
        const ring = item("progressRing", item("solvePage"))
        const shown = [item("ringPercent", ring).text, item("statusPercent", item("topBar")).text]
        if (appController.running && shown[0] !== shown[1])
            percentsApart.push(shown.join(" / "))
    }

    function item(name, parent) {
        const found = findChild(parent || window, name)
        verify(found, name)
        return found
    }

    // A river pot of 100, raked 5 % up to 3, solved from the set-up;
    // `extra` replaces values of the state.
    function solveRiverSpot(rakePercent, extra) {
        const state = {
            boardText: "Ks7h2d5c9h", startingStreet: "river", startingPot: 100, effectiveStack: 200,
            rakePercent: rakePercent, rakeCap: 3, maxIterations: 400, targetExploitability: 0, threadCount: 2,
            oopRangeText: "AA, KK, 77, AK, KQ, QJs, 65s", ipRangeText: "QQ, JJ, 99, AQ, KJ, T9s, 98s"
        }
        for (const k in (extra || {}))
            state[k] = extra[k]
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
        tryVerify(function () { return !appController.running && !appController.startPending }, 60000)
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
        appController.statusTextChanged.connect(comparePercents)
    }

    function cleanupTestCase() {
        appController.statusTextChanged.disconnect(comparePercents)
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
        // A target of 0.5 % of a pot of 40, sent as 0.2 chips.
        solveRiverSpot(0, { startingPot: 40, targetExploitability: 0.5 })
        // The set-up's target, limit and threads change; the re-solve runs
        // the map solved.
        goTo(Qt.Key_2, 1)
        mouseClick(item("targetPreset1", setup))
        shell.maxIterations = 40
        shell.threadCount = 1
        goTo(Qt.Key_4, 3)
        mouseClick(item("nodeLockModeButton", results))
        waitForRendering(results)
        // The last run's figures, as a run of 20 seconds leaves them.
        const page = item("solvePage")
        page.elapsedTime = "00:20"
        page.iterationsPerSec = 50
        atFirstIteration = null
        percentsApart = []
        mouseClick(item("reSolveButton", results))
        compare(shell.navIndex, 2)
        tryVerify(function () { return !appController.running && !appController.startPending }, 60000)
        compare(JSON.stringify(atFirstIteration), JSON.stringify({
            pageTotal: 200, barTotal: 200, target: "0.5% (= 0.20)", threads: "2 threads",
            metrics: ["00:00", "--:--", "—"]
        }))
        compare(percentsApart, [])
        // Idle, the solve page shows the set-up's next solve again.
        compare([shell.targetExploitability, item("targetValue", page).text, item("threadBox", page).displayText],
                [1, "1% (= 0.40)", "1 thread"])
    }
}
