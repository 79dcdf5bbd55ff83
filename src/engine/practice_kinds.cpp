// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the files of task kinds: one line a file, in the order a
// variant takes its kinds. See "Adding a kind of task" in practice.h.
#include "engine/practice.h"

#include <vector>

namespace engine::practice {

// One line a file of kinds.
std::span<const TaskKind> NumberKinds(); // practice_numbers.cpp
std::span<const TaskKind> TextKinds();   // practice_text.cpp
std::span<const TaskKind> BaseKinds();   // practice_bases.cpp
std::span<const TaskKind> MeasureKinds(); // practice_measure.cpp
std::span<const TaskKind> ImageKinds();  // practice_images.cpp
std::span<const TaskKind> SoundKinds();  // practice_sound.cpp

std::span<const TaskKind> Kinds() {
    static const std::vector<TaskKind> all = [] {
        std::vector<TaskKind> kinds;
        for (const std::span<const TaskKind> rows : {
                 NumberKinds(),
                 TextKinds(),
                 BaseKinds(),
                 MeasureKinds(),
                 ImageKinds(),
                 SoundKinds(),
             })
            kinds.insert(kinds.end(), rows.begin(), rows.end());
        return kinds;
    }();
    return all;
}

} // namespace engine::practice
