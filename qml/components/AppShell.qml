// The one item under the window: the project state, the solve gating, the
// theme, the top bar and the five pages, with the navigation rules and the
// keyboard shortcuts.
import QtQuick
import QtQuick.Layouts
import Qt.labs.settings
import Tessaval
import "project_state.js" as ProjectState
import "solve_gating.js" as Gating
import "shell_navigation.js" as Nav
import "field_commit.js" as Commit

Item {
    id: root

    property var controller
    readonly property bool developerMode: typeof appController !== "undefined" && appController !== null
                                          && !!appController.developerMode
    property int navIndex: 0
    property bool hasProject: false
    property int projectRecommendedWidth: 1540
    // Why the last start did not begin: the field being edited refused its
    // text. Cleared when the focus moves on.
    property string startRefusal: ""
    // A dialog is on screen: the page shortcuts and F5 wait.
    readonly property bool _dialogOpen: (!!projectPage && projectPage.dialogOpen)
                                        || (!!homePage && homePage.dialogOpen)

    readonly property Theme theme: Theme {}
    readonly property Typography type: Typography {}

    // The project state.
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: ""
    property int maxIterations: 0
    property real startingPot: 0
    property real effectiveStack: 0
    property int threadCount: ProjectState.presetThreads(_systemThreads, 1)
    property string startingStreet: "flop"
    property real targetExploitability: 0.0
    property real rakePercent: 0.0
    property int rakeCap: 0
    property string oopFlopBetSizesText: ""
    property string oopTurnBetSizesText: ""
    property string oopRiverBetSizesText: ""
    property string oopFlopRaiseSizesText: ""
    property string oopTurnRaiseSizesText: ""
    property string oopRiverRaiseSizesText: ""
    property bool oopFlopAddAllIn: false
    property bool oopTurnAddAllIn: false
    property bool oopRiverAddAllIn: false
    property bool oopFlopDontDonk: false
    property bool oopTurnDontDonk: false
    property bool oopRiverDontDonk: false
    property string ipFlopBetSizesText: ""
    property string ipTurnBetSizesText: ""
    property string ipRiverBetSizesText: ""
    property string ipFlopRaiseSizesText: ""
    property string ipTurnRaiseSizesText: ""
    property string ipRiverRaiseSizesText: ""
    property bool ipFlopAddAllIn: false
    property bool ipTurnAddAllIn: false
    property bool ipRiverAddAllIn: false
    property bool oopAddAllInIfJamLtEnabled: false
    property real oopAddAllInIfJamLtPct: 0.0
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0

    // Presets.
    readonly property var _systemThreads: controller ? controller.systemThreadCount : 0
    readonly property var startupBlankPreset: ProjectState.startupBlankPreset(_systemThreads)
    readonly property var defaultPreset: ProjectState.defaultPreset(_systemThreads)
    readonly property var customerQuickSolvePreset: ProjectState.customerQuickSolvePreset(defaultPreset)
    readonly property var newProjectPreset: ProjectState.newProjectPreset(_systemThreads, developerMode)

    // Solve gating: what blocks a solve, the first of board, ranges, sizing
    // and memory, with the engine's own message for a text it refuses.
    readonly property bool _canSolveBase: Gating.canSolveBase(_gatingState)
    readonly property var spotErrors: controller && typeof controller.spotTextErrors === "function"
                                      ? controller.spotTextErrors(Gating.solveConfigMap(_spotTexts)) : ({})
    // What the spot's texts block, the lines as the set-up page judged them;
    // a spot they block is not counted.
    readonly property var _textBlock: Gating.solveBlock(_gatingState, spotErrors, null)
    // While the spot's memory is being counted, no figure of another spot
    // blocks it: a start then waits for the answer. The answer judges the
    // lines the page left undecided.
    readonly property var solveBlock: memoryCounting ? _textBlock
        : Gating.solveBlock(_gatingState,
                            Gating.withCountedLines(spotErrors, controller ? controller.solveRequiredLineRefusal : null),
                            _memoryFigures())
    readonly property bool canSolve: !!controller && solveBlock.kind === ""
    // The texts the engine reads, with the flags and amounts that change how
    // it reads them (the pot and stack give the lines the sizes make).
    readonly property var _spotTexts: ({
        boardText: boardText, oopRangeText: oopRangeText, ipRangeText: ipRangeText,
        startingPot: startingPot, effectiveStack: effectiveStack, startingStreet: startingStreet,
        oopAddAllInIfJamLtEnabled: oopAddAllInIfJamLtEnabled, oopAddAllInIfJamLtPct: oopAddAllInIfJamLtPct,
        ipAddAllInIfJamLtEnabled: ipAddAllInIfJamLtEnabled, ipAddAllInIfJamLtPct: ipAddAllInIfJamLtPct,
        oopFlopBetSizesText: oopFlopBetSizesText, oopFlopRaiseSizesText: oopFlopRaiseSizesText,
        oopTurnBetSizesText: oopTurnBetSizesText, oopTurnRaiseSizesText: oopTurnRaiseSizesText,
        oopRiverBetSizesText: oopRiverBetSizesText, oopRiverRaiseSizesText: oopRiverRaiseSizesText,
        ipFlopBetSizesText: ipFlopBetSizesText, ipFlopRaiseSizesText: ipFlopRaiseSizesText,
        ipTurnBetSizesText: ipTurnBetSizesText, ipTurnRaiseSizesText: ipTurnRaiseSizesText,
        ipRiverBetSizesText: ipRiverBetSizesText, ipRiverRaiseSizesText: ipRiverRaiseSizesText,
        oopFlopAddAllIn: oopFlopAddAllIn, oopTurnAddAllIn: oopTurnAddAllIn, oopRiverAddAllIn: oopRiverAddAllIn,
        ipFlopAddAllIn: ipFlopAddAllIn, ipTurnAddAllIn: ipTurnAddAllIn, ipRiverAddAllIn: ipRiverAddAllIn
    })
    readonly property var _gatingState: ({
        boardText: boardText, oopRangeText: oopRangeText, ipRangeText: ipRangeText,
        oopFlopBetSizesText: oopFlopBetSizesText, oopFlopRaiseSizesText: oopFlopRaiseSizesText,
        oopTurnBetSizesText: oopTurnBetSizesText, oopTurnRaiseSizesText: oopTurnRaiseSizesText,
        oopRiverBetSizesText: oopRiverBetSizesText, oopRiverRaiseSizesText: oopRiverRaiseSizesText,
        ipFlopBetSizesText: ipFlopBetSizesText, ipFlopRaiseSizesText: ipFlopRaiseSizesText,
        ipTurnBetSizesText: ipTurnBetSizesText, ipTurnRaiseSizesText: ipTurnRaiseSizesText,
        ipRiverBetSizesText: ipRiverBetSizesText, ipRiverRaiseSizesText: ipRiverRaiseSizesText
    })
    // Every input of a memory estimate: a change of any of them asks again.
    readonly property var _estimateInputs: [
        boardText, oopRangeText, ipRangeText, startingPot, effectiveStack, threadCount,
        startingStreet, rakePercent, rakeCap,
        oopFlopBetSizesText, oopTurnBetSizesText, oopRiverBetSizesText,
        oopFlopRaiseSizesText, oopTurnRaiseSizesText, oopRiverRaiseSizesText,
        ipFlopBetSizesText, ipTurnBetSizesText, ipRiverBetSizesText,
        ipFlopRaiseSizesText, ipTurnRaiseSizesText, ipRiverRaiseSizesText,
        oopFlopAddAllIn, oopTurnAddAllIn, oopRiverAddAllIn,
        oopFlopDontDonk, oopTurnDontDonk, oopRiverDontDonk,
        ipFlopAddAllIn, ipTurnAddAllIn, ipRiverAddAllIn,
        oopAddAllInIfJamLtEnabled, oopAddAllInIfJamLtPct, ipAddAllInIfJamLtEnabled, ipAddAllInIfJamLtPct
    ]
    on_EstimateInputsChanged: _scheduleSolveMemEstimate()
    // The memory figure of the spot on the page is not known yet: it is about
    // to be asked for, or being counted.
    readonly property bool memoryCounting: _canSolveBase && _textBlock.kind === ""
                                           && (solveMemEstimateTimer.running
                                               || (!!controller && !!controller.solveRequiredMemoryCounting))
    // The count also judges the lines the page left undecided.
    readonly property bool linesChecking: memoryCounting && !!spotErrors.betting_line_undecided
    // A start is under way (waiting for its memory figure) or a solve runs.
    readonly property bool _solveBusy: !!controller && (!!controller.running || !!controller.startPending)

    // The spot the results belong to, and the one a running solve runs: the
    // controller's last solve map as project state; null without one. The
    // results page and practice show it, and the solve page and the top bar
    // while it runs, whatever the set-up page holds by now.
    readonly property var solvedSpot: controller ? Gating.stateFromSolveMap(controller.lastSolveConfig) : null
    readonly property var _runningSpot: controller && controller.running ? solvedSpot : null

    readonly property var _pageTitles: ({
        home: qsTr("Home"), setup: qsTr("Setup"), solve: qsTr("Solve"),
        results: qsTr("Results"), settings: qsTr("Settings"), app: qsTr("Tessaval")
    })

    // ---- Project state -------------------------------------------------

    function exportProjectState() {
        return ProjectState.exportState(root)
    }

    function applyProjectState(p) {
        ProjectState.applyState(root, p)
    }

    function quickSolvePreset() {
        return developerMode ? defaultPreset : customerQuickSolvePreset
    }

    function _reset(preset, project) {
        applyProjectState(preset)
        hasProject = project
        if (controller && typeof controller.clearResults === "function")
            controller.clearResults()
        syncPagesFromRoot()
    }

    function resetToStartupBlank() {
        _reset(startupBlankPreset, false)
    }

    function resetToNewProject() {
        _reset(newProjectPreset, true)
    }

    function resetToDefaults() {
        _reset(quickSolvePreset(), true)
    }

    // Binds every state property of the set-up and solve pages to the
    // shell's again: a page that wrote one of them had replaced its binding.
    // The solve page's thread count is pushed too, so that it always shows
    // the shell's after a wholesale change; its own picks still come back.
    // Its other values are those of the solve running while one runs.
    function syncPagesFromRoot() {
        const pages = [projectPage, solvePage]
        for (let p = 0; p < pages.length; ++p) {
            const page = pages[p]
            if (!page)
                continue
            ProjectState.KEYS.forEach(function (key) {
                if (key.name === "threadCount" && page === solvePage)
                    page.threadCount = Qt.binding(function () { return root.threadCount })
                else if (page === solvePage)
                    page[key.name] = Qt.binding(function () { return root._runValue(key.name) })
                else if (key.name !== "threadCount")
                    page[key.name] = Qt.binding(function () { return root[key.name] })
            })
        }
    }

    // A value of the solve running, else of the set-up page (the next solve).
    function _runValue(name) {
        return _runningSpot && _runningSpot[name] !== undefined ? _runningSpot[name] : root[name]
    }

    // A value of the solved spot; `none` without one.
    function _solvedValue(name, none) {
        return solvedSpot && solvedSpot[name] !== undefined ? solvedSpot[name] : none
    }

    // The set-up page's edits come back into the shell.
    function _connectCopyBack() {
        ProjectState.KEYS.forEach(function (key) {
            if (key.name === "threadCount")
                return
            projectPage[key.name + "Changed"].connect(function () {
                root[key.name] = projectPage[key.name]
            })
        })
    }

    // ---- Solve gating --------------------------------------------------

    function targetExploitabilityAmount() {
        return Gating.targetExploitabilityAmount(startingPot, targetExploitability)
    }

    function _normalizeBoardText(s) {
        return Gating.normalizeBoardText(s)
    }

    function _isStrictBoardReady() {
        return Gating.isStrictBoardReady(boardText)
    }

    function _hasAnyHand(text) {
        return Gating.hasAnyHand(text)
    }

    function _hasSizingFilled() {
        return Gating.hasSizingFilled(_gatingState)
    }

    // Read here so the gate follows each figure; null without a controller.
    function _memoryFigures() {
        if (!controller)
            return null
        return {
            solveRequiredMemoryBytes: controller.solveRequiredMemoryBytes,
            systemAvailableMemoryBytes: controller.systemAvailableMemoryBytes,
            resultsReclaimableMemoryBytes: controller.resultsReclaimableMemoryBytes,
            solveRequiredMemoryText: controller.solveRequiredMemoryText,
            effectiveAvailableMemoryText: controller.effectiveAvailableMemoryText,
            memoryShortfallText: controller.memoryShortfallText
        }
    }

    function _hasEnoughRamToSolve() {
        const figures = _memoryFigures()
        return !!figures && Gating.hasEnoughRam(figures)
    }

    function _solveMemCfg() {
        return Gating.solveConfigMap(exportProjectState())
    }

    function _scheduleSolveMemEstimate() {
        if (solveMemEstimateTimer)
            solveMemEstimateTimer.restart()
    }

    // An estimate about to be asked for is asked for now: a start then waits
    // for it instead of counting the spot itself.
    function _flushSolveMemEstimate() {
        if (!solveMemEstimateTimer.running)
            return
        solveMemEstimateTimer.stop()
        _askSolveMemEstimate()
    }

    function _askSolveMemEstimate() {
        if (!root.controller)
            return
        // The figure of a spot that is no longer complete (a new project's
        // empty board) or that its texts refuse describes nothing.
        if (!root._canSolveBase || root._textBlock.kind !== "") {
            if (typeof root.controller.clearSolveMemoryEstimate === "function")
                root.controller.clearSolveMemoryEstimate()
            return
        }
        if (typeof root.controller.requestSolveMemoryEstimate === "function")
            root.controller.requestSolveMemoryEstimate(root._solveMemCfg())
    }

    function _navState() {
        return { navIndex: navIndex, controller: controller, hasProject: hasProject, canSolve: canSolve }
    }

    function _navigate(i) {
        const target = Nav.navigateTarget(_navState(), i)
        if (target >= 0)
            navIndex = target
    }

    function _shortcut(i) {
        if (_dialogOpen)
            return
        const target = Nav.shortcutTarget(_navState(), i)
        if (target >= 0)
            navIndex = target
    }

    // Commits the text of the field being edited; false (with the field
    // named in startRefusal) when the field refuses it.
    function commitEditing() {
        startRefusal = Commit.commitFocusedField(root.Window.activeFocusItem)
        return startRefusal.length === 0
    }

    // The gate of every way on to a solve (F5, "Continue to Solve"): the
    // field being edited is committed or refuses, and the spot it then makes
    // must be solvable.
    function _passesStartGate() {
        return commitEditing() && canSolve
    }

    // F5 and "Continue to Solve": one start, which waits for the figure of a
    // spot still being counted.
    function _startSolve() {
        if (_dialogOpen || !_passesStartGate() || !Nav.canStartFromKeyboard(_navState()))
            return
        navIndex = Nav.SOLVE
        _flushSolveMemEstimate()
        const cfg = _solveMemCfg()
        if (typeof controller.startSolveWithConfig === "function")
            controller.startSolveWithConfig(cfg)
        else if (typeof controller.startSolve === "function")
            controller.startSolve()
    }

    // Whether the window may close now; `closeNow` closes it once the user
    // has let unsaved results go.
    function closeRequested(closeNow) {
        return !homePage || homePage.closeRequested(closeNow)
    }

    function _cancelFromKeyboard() {
        if (_solveBusy)
            controller.cancelSolve()
    }

    Timer {
        id: solveMemEstimateTimer
        interval: 450
        repeat: false
        onTriggered: root._askSolveMemEstimate()
    }

    Settings {
        id: uiSettings
        category: "ui"
        property string accentHex: ""
        property bool darkMode: true
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.bg0
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.theme.withOpacity(root.theme.accent, 0.02) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            id: topBar
            objectName: "topBar"
            Layout.fillWidth: true
            theme: root.theme
            controller: root.controller
            canSolve: root.canSolve
            solveBlockText: root.solveBlock.text
            projectEnabled: root.hasProject
            currentPage: root.navIndex
            maxIterations: root._runValue("maxIterations")
            targetExploitability: root._runValue("targetExploitability")
            reportSample: solvePage.reportSample
            pageTitle: Nav.pageTitle(root.navIndex, root._pageTitles)
            pageSubtitle: root.navIndex === Nav.SOLVE && root._solveBusy ? root.controller.statusText : ""
            onNavigate: function (index) { root._navigate(index) }
        }

        StackLayout {
            id: stack
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.navIndex

            HomePage {
                id: homePage
                objectName: "homePage"
                theme: root.theme
                type: root.type
                projectStateProvider: root.exportProjectState
                onNewProject: {
                    root.resetToNewProject()
                    root.navIndex = Nav.SETUP
                }
                onQuickSolve: {
                    root.resetToDefaults()
                    root.hasProject = true
                    root.navIndex = Nav.SETUP
                }
                onImportRange: {
                    if (!root.hasProject)
                        root.resetToNewProject()
                    root.hasProject = true
                    root.navIndex = Nav.SETUP
                    if (typeof projectPage.openImportRangeDialog === "function")
                        projectPage.openImportRangeDialog("oop")
                }
                onProjectLoaded: function (projectState, hasResults) {
                    root.applyProjectState(projectState)
                    root.hasProject = true
                    root.syncPagesFromRoot()
                    root.navIndex = hasResults ? Nav.RESULTS : Nav.SETUP
                }
            }

            ProjectPage {
                id: projectPage
                objectName: "projectPage"
                theme: root.theme
                type: root.type
                canSolve: root.canSolve
                memoryCounting: root.memoryCounting
                linesChecking: root.linesChecking
                spotCounted: root._canSolveBase && root._textBlock.kind === ""
                spotErrors: root.spotErrors
                solveBlockText: root.startRefusal.length > 0 ? root.startRefusal : root.solveBlock.text
                onGoToSolve: root._startSolve()
            }

            SolvePage {
                id: solvePage
                objectName: "solvePage"
                theme: root.theme
                type: root.type
                controller: root.controller
                canSolve: root.canSolve
                solveBlockText: root.solveBlock.text
                threadCount: root.threadCount
                runThreadCount: root._runningSpot ? root._runningSpot.threadCount || 0 : 0
                onThreadCountChanged: root.threadCount = threadCount
                onGoToResults: root.navIndex = Nav.RESULTS
            }

            ResultsPage {
                id: resultsPage
                objectName: "resultsPage"
                theme: root.theme
                type: root.type
                controller: root.controller
                boardText: root._solvedValue("boardText", "")
                rakePercent: root._solvedValue("rakePercent", 0)
                rakeCap: root._solvedValue("rakeCap", 0)
                oopRangeText: root._solvedValue("oopRangeText", "")
                ipRangeText: root._solvedValue("ipRangeText", "")
                onGoToSolve: root.navIndex = Nav.SOLVE
            }

            SettingsPage {
                id: settingsPage
                objectName: "settingsPage"
                theme: root.theme
                type: root.type
                darkMode: root.theme.dark
                onDarkModeChanged: root.theme.dark = darkMode
            }

            Component.onCompleted: root._takeRecommendedWidth()
        }
    }

    // A page that is left keeps no keyboard focus: typing on the next page
    // never edits a field of a hidden one. On the solve page the spot's
    // estimate is asked for at once: a start there waits for it.
    onNavIndexChanged: {
        root.forceActiveFocus()
        if (navIndex === Nav.SOLVE)
            _flushSolveMemEstimate()
    }

    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            root.startRefusal = ""
        }
    }

    // The set-up page's figure counts only while the page is laid out at its
    // full scale: hidden, or in a narrow window, it is laid out smaller and
    // would ask for less than it needs.
    function _takeRecommendedWidth() {
        if (projectPage.uiScale >= 1)
            root.projectRecommendedWidth = projectPage.recommendedWindowWidth
    }

    Connections {
        target: projectPage
        function onRecommendedWindowWidthChanged() {
            root._takeRecommendedWidth()
        }
    }

    Shortcut {
        sequence: "Ctrl+1"
        context: Qt.ApplicationShortcut
        onActivated: root._shortcut(Nav.HOME)
    }
    Shortcut {
        sequence: "Ctrl+2"
        context: Qt.ApplicationShortcut
        onActivated: root._shortcut(Nav.SETUP)
    }
    Shortcut {
        sequence: "Ctrl+3"
        context: Qt.ApplicationShortcut
        onActivated: root._shortcut(Nav.SOLVE)
    }
    Shortcut {
        sequence: "Ctrl+4"
        context: Qt.ApplicationShortcut
        onActivated: root._shortcut(Nav.RESULTS)
    }
    Shortcut {
        sequence: "Ctrl+,"
        context: Qt.ApplicationShortcut
        onActivated: root._shortcut(Nav.SETTINGS)
    }
    Shortcut {
        sequence: "F5"
        context: Qt.ApplicationShortcut
        onActivated: root._startSolve()
    }
    // Only while a start is under way or a solve runs, and no dialog is
    // open: otherwise Escape stays with the focused item (a dialog closes on it).
    Shortcut {
        sequence: "Escape"
        context: Qt.ApplicationShortcut
        enabled: root._solveBusy && !root._dialogOpen
        onActivated: root._cancelFromKeyboard()
    }

    Component.onCompleted: {
        _connectCopyBack()
        theme.dark = uiSettings.darkMode
        const hex = String(uiSettings.accentHex === undefined || uiSettings.accentHex === null
                           ? "" : uiSettings.accentHex).trim()
        if (hex.length > 0) {
            theme.useAccentOverride = true
            theme.accentOverride = hex
        } else {
            theme.useAccentOverride = false
        }
        resetToStartupBlank()
    }
}
