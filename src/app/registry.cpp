/*
 * Window teardown: deletes each form AllForms lists at once, without deleteLater.
 */
#include "app/registry.h"

#include "app/form.h"

namespace app {

void DestroyAllWindows() {
    for (Form* form : AllForms()) delete form;
}

} // namespace app
