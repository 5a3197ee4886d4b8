#pragma once
// The program's screens but one, to time what that one adds to start-up.
#include <type_traits>

#include "app/widgets/FinestraPrincipale.h"
#include "editing/widgets/SchermateEditing.h"
#include "frequencies/widgets/SchermataFrequenze.h"
#include "keytable/widgets/SchermataTavolaScale.h"
#include "microlab/widgets/FraMicro.h"
#include "utility/widgets/SchermataUtility.h"

namespace vk::misura {

template <class Senza, class... Schermate>
void InstallaTranne(FinestraPrincipale& f) {
    (..., [&] {
        if constexpr (!std::is_same_v<Schermate, Senza>) Schermate::Installa(f);
    }());
}

// Every screen but `Senza`, in the order InstallaSchermate puts them.
template <class Senza>
void InstallaSchermateSenza(FinestraPrincipale& f) {
    InstallaTranne<Senza, MicroLab, TavolaScaleInstallata, TabellaFrequenzeInstallata, UtilityInstallata>(f);
    InstallaSchermateEditing(f);
}

}  // namespace vk::misura
