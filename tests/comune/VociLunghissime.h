#pragma once
// Temperament files of very long items: the longest each item may be, and
// longer ones Open refuses. The Open test checks what shows of each; the
// benchmark times opening them.
#include <functional>
#include <string>
#include <vector>

#include "model/FileTemperamento.h"

namespace vk::prova {

// Item n at its longest, a number where the item is one.
inline std::string VoceAlLimite(int n) {
    const size_t l = LunghezzaMassima(n);
    return VoceNumerica(n) ? std::string(l - 6, '0') + "995148" : std::string(l, 'x');
}

struct FileVociLunghissime {
    const char* nome;
    std::function<void(VociTemperamento&)> voci;
    int rifiutata;  // the item Open names in its refusal, 0 when it opens
};

inline std::vector<FileVociLunghissime> FileDiVociLunghissime() {
    return {
        {"a name of no spaces at the limit", [](VociTemperamento& v) { v[0] = VoceAlLimite(1); }, 0},
        {"every item at its limit",
         [](VociTemperamento& v) {
             for (int n = 1; n <= NumeroVociTemperamento; ++n) v[static_cast<size_t>(n - 1)] = VoceAlLimite(n);
         },
         0},
        {"a name of no spaces of 300 KB", [](VociTemperamento& v) { v[0] = std::string(300000, 'x'); }, 1},
        {"a description of no spaces of 1 MB", [](VociTemperamento& v) { v[1] = std::string(1 << 20, 'x'); }, 2},
    };
}

}  // namespace vk::prova
