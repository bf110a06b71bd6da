// A node-lock re-solve the results page asked for, from the request to the
// solve it starts. The solve it starts keeps the page's lock edits; a result
// cleared while the request is under way drops them only once the request
// ends without a solve (refused, or cancelled while it waited for its memory
// figure).
import QtQuick

QtObject {
    id: request

    property var controller
    // The request is under way: the solve about to start keeps the lock edits.
    property bool starting: false
    // Results were cleared meanwhile; the lock edits go if no solve starts.
    property bool clearDeferred: false
    property int _solveStarts: 0

    // The lock edits are to go.
    signal clearLockEdits()

    function start() {
        starting = true
        const starts = _solveStarts
        controller.reSolveWithNodeLocks()
        // A start waiting for its memory figure settles when that comes.
        if (_solveStarts !== starts || controller.startPending)
            return
        _end()
    }

    // The results were cleared: true when the lock edits wait for the
    // request's outcome.
    function deferClear() {
        if (starting)
            clearDeferred = true
        return starting
    }

    // A solve started: true when it is the request's (the lock edits stay).
    function solveStarted() {
        _solveStarts += 1
        const requested = starting
        starting = false
        clearDeferred = false
        return requested
    }

    // A waiting start that ends without a solve ends the request as a
    // refused one does.
    function startPendingChanged() {
        if (controller && !controller.startPending && !controller.running && starting)
            _end()
    }

    // The request started no solve.
    function _end() {
        starting = false
        if (clearDeferred) {
            clearDeferred = false
            clearLockEdits()
        }
    }
}
