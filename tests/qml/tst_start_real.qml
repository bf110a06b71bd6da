import QtQuick
import QtTest
import Tessaval

// A start through the real window and controller while the set-up page's
// memory estimate is still counting the spot (the estimate held back until
// the test lets it go): the window answers, the header says the spot is
// being counted, Escape drops the waiting start, and the answer starts the
// solve; "Continue to Solve" starts as F5 does. A waiting start that never
// runs settles its row and shows nothing of the held result. A start after a
// finished run draws its ring from nothing, and one after New Solve waits
// for the solve it let go.
TestCase {
    id: testCase
    name: "StartReal"
    when: windowShown

    property var window
    property var shell
    property var setup
    property var solvePage

    function item(name, parent) {
        const found = findChild(parent || window.contentItem, name)
        verify(found, name)
        return found
    }

    // A small river spot, quick to count and to solve.
    function openSetup() {
        shell.resetToNewProject()
        shell.applyProjectState({
            boardText: "KsQd7h4c2s", startingPot: 10, effectiveStack: 20, maxIterations: 10,
            targetExploitability: 0, startingStreet: "river", oopRangeText: "AA, KK, QQ, 77, AK, KQ, QJs",
            ipRangeText: "KK, QQ, JJ, AK, AQ, 98s", oopRiverBetSizesText: "50", oopRiverRaiseSizesText: "a",
            ipRiverBetSizesText: "50", ipRiverRaiseSizesText: "a"
        })
        shell.syncPagesFromRoot()
        shell.navIndex = 1
        tryVerify(function () { return setup.visible && setup.width > 0 })
        tryVerify(function () { return !shell.memoryCounting }, 20000, "the spot's memory is counted")
        waitForRendering(setup)
    }

    function waitForTheStart() {
        tryVerify(function () { return !appController.running && !appController.startPending }, 60000)
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/Tessaval/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { width: 1540, height: 1200 })
        window.show()
        window.width = 1540
        window.height = 1200
        tryCompare(window, "visible", true)
        shell = item("appShell")
        setup = item("projectPage")
        solvePage = item("solvePage")
    }

    function cleanup() {
        estimateLatch.release()
        workerLatch.release()
        waitForTheStart()
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function test_aStartWaitsForItsSpotsFigure_data() {
        return [
            { tag: "F5 while it counts", countingFirst: true },
            { tag: "F5 right after Tab", countingFirst: false },
            { tag: "Continue while it counts", countingFirst: true, click: true },
            { tag: "Escape drops the waiting start", countingFirst: true, escape: true }
        ]
    }

    function test_aStartWaitsForItsSpotsFigure(data) {
        openSetup()
        const ramLine = item("solveRamLine", setup)
        const badge = item("setupSectionHeader", setup)
        const proceed = item("continueToSolveButton", setup)
        compare(ramLine.text, "Solve RAM: " + appController.solveRequiredMemoryText)
        compare(badge.badge, "Ready")
        verify(proceed.enabled)

        estimateLatch.hold()
        const stack = item("effectiveStackField", setup)
        mouseClick(stack)
        stack.selectAll()
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Tab)
        // Not the last spot's figure, nor its readiness, until this one's comes.
        compare(ramLine.text, "Solve RAM: counting…")
        compare(badge.badge, "")
        verify(proceed.enabled)
        if (data.countingFirst)
            tryVerify(function () { return appController.solveRequiredMemoryCounting })
        compare(ramLine.text, "Solve RAM: counting…")

        if (data.click)
            mouseClick(proceed)
        else
            keyClick(Qt.Key_F5)
        compare(shell.navIndex, 2)
        verify(appController.startPending)
        verify(!appController.running)
        compare(item("statusLine", solvePage).text, "Starting solver…")
        verify(!item("startButton", solvePage).enabled)
        if (data.escape) {
            keyClick(Qt.Key_Escape)
            verify(!appController.startPending)
            compare(appController.statusText, "Cancelled")
            estimateLatch.release()
            tryVerify(function () { return !appController.solveRequiredMemoryCounting }, 20000)
            verify(!appController.running)
            compare(appController.resultIterations, 0)
            shell.navIndex = 1
            compare(ramLine.text, "Solve RAM: " + appController.solveRequiredMemoryText)
            compare(badge.badge, "Ready")
            return
        }
        estimateLatch.release()
        waitForTheStart()
        compare(appController.statusText, "Done")
        compare(appController.lastSolveConfig.effective_stack, 30)
    }

    // A new project while a solve is running (its worker held back, so that
    // it still winds down), then Start Solve: the start waits for that
    // solve's end with the window answering, and then runs. Nothing says
    // "Already running" and the run's row does not read "Failed".
    function test_aStartAfterANewProjectWaitsForTheSolveLetGo() {
        openSetup()
        workerLatch.hold()
        keyClick(Qt.Key_F5)
        tryVerify(function () { return appController.running }, 20000)
        openSetup()
        verify(!appController.running)
        keySequence("Ctrl+3")
        mouseClick(item("startButton", solvePage))
        verify(appController.startPending)
        verify(!appController.running)
        compare(item("statusLine", solvePage).text, "Starting solver…")
        const runStatus = function () { return solvePage.runHistoryModel.get(0).status }
        compare(runStatus(), "Running")
        workerLatch.release()
        waitForTheStart()
        compare(appController.statusText, "Done")
        compare(appController.resultIterations, 10)
        compare(runStatus(), "Completed")
    }

    // The ring of a finished run is full; the next start's first frame shows
    // it empty, as the top bar's "0%" says.
    function test_aStartAfterAFinishedRunDrawsTheRingFromNothing() {
        openSetup()
        keyClick(Qt.Key_F5)
        waitForTheStart()
        compare(appController.statusText, "Done")
        const arc = item("ringArc", item("progressRing", solvePage))
        tryCompare(arc, "animatedValue", 1)
        mouseClick(item("startButton", solvePage))
        verify(appController.running)
        compare(arc.animatedValue, 0)
        compare(item("statusPercent", item("topBar")).text, "0%")
    }

    // With a result held, Start Solve on an edited spot while the spot is
    // counted: the start waits, then a deep river is refused for memory, or
    // Escape cancels it. Its row says so, and the card shows no run.
    function test_aWaitingStartThatNeverRuns_data() {
        return [
            { tag: "refused for memory", deep: true, status: "Failed", reason: "Not enough memory: " },
            { tag: "cancelled with Escape", escape: true, status: "Cancelled", reason: "Cancelled" }
        ]
    }

    function test_aWaitingStartThatNeverRuns(data) {
        openSetup()
        keyClick(Qt.Key_F5)
        waitForTheStart()
        compare(appController.resultIterations, 10)
        keySequence("Ctrl+2")
        estimateLatch.hold()
        if (data.deep) {
            shell.applyProjectState({
                oopRangeText: "AA,KK,QQ,AK,72o", ipRangeText: "KK,QQ,JJ,AQ,T9s", effectiveStack: 3866.43,
                oopRiverBetSizesText: "25c", oopRiverRaiseSizesText: "1.3x, 15, 1.1x", oopRiverAddAllIn: true,
                ipRiverBetSizesText: "%10e", ipRiverRaiseSizesText: "3c"
            })
            shell.syncPagesFromRoot()
        }
        const pot = item("startingPotField", setup)
        mouseClick(pot)
        pot.selectAll()
        for (const c of "46.48")
            keyClick(c)
        keyClick(Qt.Key_Tab)
        keySequence("Ctrl+3")
        mouseClick(item("startButton", solvePage))
        verify(appController.startPending)
        const runStatus = function () { return solvePage.runHistoryModel.get(0).status }
        compare(runStatus(), "Running")
        if (data.escape)
            keyClick(Qt.Key_Escape)
        estimateLatch.release()
        waitForTheStart()
        verify(appController.statusText.indexOf(data.reason) === 0, appController.statusText)
        compare(appController.resultIterations, 10)
        compare(runStatus(), data.status)
        compare(item("progressRing", solvePage).value, 0)
        compare(item("windowLabel", solvePage).text, "Iterations: 0")
        compare(item("statValue", item("exploitabilityMetric", solvePage)).text, "—")
    }
}
