#include "programma/Schermate.h"

#include "editing/widgets/SchermateEditing.h"
#include "frequencies/widgets/SchermataFrequenze.h"
#include "keytable/widgets/SchermataTavolaScale.h"
#include "microlab/widgets/FraMicro.h"
#include "utility/widgets/SchermataUtility.h"

namespace vk {

void InstallaSchermate(FinestraPrincipale& f) {
    // The screens' opening buttons go on first; the editing install gives
    // the initial focus last.
    MicroLab::Installa(f);
    TavolaScaleInstallata::Installa(f);
    TabellaFrequenzeInstallata::Installa(f);
    UtilityInstallata::Installa(f);
    InstallaSchermateEditing(f);
}

}  // namespace vk
