// The captions of a grid's views.
#include "exposure/VueIndicesGrille.hpp"

#include "common/Erreurs.hpp"
#include "common/TMessageLvx.hpp"

namespace lvx {

std::string nomVueIndicesGrille(VueIndicesGrille vue) {
    return TMessageLvx::recupererMessage(
        vue == VueIndicesGrille::MaximumParMaille ? kMsgVueMaximumParMaille : kMsgVueAxeDeLaGrille,
        TypeMessage::Intitule);
}

std::string titreVueIndicesGrille(VueIndicesGrille vue) {
    return composerMessage(TMessageLvx::recupererMessage(kMsgVueIndices, TypeMessage::Intitule),
                           {nomVueIndicesGrille(vue)});
}

} // namespace lvx
