// Checks of the settings a project file keeps: the set-up page's state and
// the last solve's configuration, which a re-solve solves again.
#pragma once

#include "app/project_file/project_file.h"

#include <QString>
#include <cstdint>

namespace quendal_app {

// What the set-up state of a file gives: the problem that makes the file
// damaged (empty when there is none), and the cards of the board the results
// were solved on (or the set-up board), one bit per card.
struct ProjectStateCheck {
    QString problem;
    std::uint64_t boardCards = 0;
};
// The set-up state must be one the set-up page accepts: a board of distinct
// cards, a pot and a stack above 0 (both 0 only in the blank state the
// program starts with, saved before any spot was set up); and the last
// solve's configuration one a start would take.
ProjectStateCheck checkProjectState(const ProjectFileContents& p);

// The nodes a re-solve would solve are the file's: the tree the last solve's
// configuration (checked already) gives, and the pot the results were read
// in. Empty when they are, or when there are no settings.
QString solveConfigTreeDifference(const ProjectFileContents& p);

}  // namespace quendal_app
