// The captions of a grid's views.
#include "exposure/VueIndicesGrille.hpp"

#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"

namespace lvx {

std::string nomVueIndicesGrille(const TTextesApplication& textes, VueIndicesGrille vue) {
    return textes.message(vue == VueIndicesGrille::MaximumParMaille ? kMsgVueMaximumParMaille
                                                                    : kMsgVueAxeDeLaGrille,
                          TypeMessage::Intitule);
}

std::string titreVueIndicesGrille(const TTextesApplication& textes, VueIndicesGrille vue) {
    return composerMessage(textes.message(kMsgVueIndices, TypeMessage::Intitule),
                           {nomVueIndicesGrille(textes, vue)});
}

} // namespace lvx
