// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/registry.h"

#include "app/widgets/form.h"

namespace app {

void DestroyAllWindows() {
    // A window may own another (a topic its help window): each is taken from
    // the list as it is now, so a window its owner took along is never
    // deleted a second time.
    for (QList<Form*> forms = AllForms(); !forms.isEmpty(); forms = AllForms()) delete forms.first();
}

} // namespace app
