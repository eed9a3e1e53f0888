#include "setup/wizardpage.h"

#include "forms/forms.h"
#include "setup/firstuse1.h"
#include "setup/firstuse2.h"
#include "setup/firstuseconfig.h"
#include "setup/firstusedone.h"

namespace {

// True while the pages are built to be measured: those keep their own size.
bool measuring = false;

// The size that a page of this kind asks for, measured on a page that is never shown.
template <class Page> QSize sizeOf(Forms& forms) {
    Page page(forms);
    page.ensurePolished();
    return page.layoutSize();
}

} // namespace

void takeWizardPageSize(Form& page) {
    if (measuring)
        return;
    measuring = true;
    Forms& forms = page.forms();
    const QSize largest = sizeOf<firstuse1>(forms)
                              .expandedTo(sizeOf<firstuse2>(forms))
                              .expandedTo(sizeOf<firstuseconfig>(forms))
                              .expandedTo(sizeOf<firstusedone>(forms));
    measuring = false;
    page.setMinimumSize(largest);
}
