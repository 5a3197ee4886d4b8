/*
 * Installs the editing screens on the main window in order: the editing page, the third-button
 * editor and the Zadu-Rori, then gives the editing page its initial focus.
 */
#include "editing/widgets/SchermateEditing.h"

#include "editing/widgets/EditingPrincipale.h"
#include "editing/widgets/EditorTerzeWidget.h"
#include "editing/widgets/SchermataZaduRori.h"

namespace vk {

void InstallaSchermateEditing(FinestraPrincipale& f) {
    EditingPrincipale& editing = InstallaEditing(f);
    // Takes over the charts' third buttons.
    InstallaEditorTerze(f);
    ZaduRoriInstallato::Installa(f);
    editing.fuocoIniziale();
}

}  // namespace vk
