// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/registry.h"

#include "app/widgets/form.h"

namespace app {

void DestroyAllWindows() {
    for (Form* form : AllForms()) delete form;
}

} // namespace app
