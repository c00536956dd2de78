// The two views of a grid's indices and the captions that name them. By default each cell shows
// its own maximum per domain, the index it reaches looking in its own direction of maximum risk
// for that domain: what a worker standing there may receive. The other view has every cell look
// in the grid's one line of sight (the worst cell's direction, or as the user turned it): what
// everyone there receives when looking that way.
#pragma once

#include <cstdint>
#include <string>

namespace lvx {

class TTextesApplication;

enum class VueIndicesGrille : std::uint8_t { MaximumParMaille = 0, AxeDeLaGrille = 1 };

inline constexpr VueIndicesGrille kVueIndicesGrilleDefaut = VueIndicesGrille::MaximumParMaille;

// Caption lines of the grid's views and colour scale (message catalogue "Intitule"): the frame
// "View: %1", each view's name and the logarithmic scale's check box.
inline constexpr int kMsgVueIndices = 904;
inline constexpr int kMsgVueMaximumParMaille = 905;
inline constexpr int kMsgVueAxeDeLaGrille = 906;
inline constexpr int kMsgEchelleLogarithmique = 907;

// The view's name, and "View: <name>", in the language of the texts.
std::string nomVueIndicesGrille(const TTextesApplication& textes, VueIndicesGrille vue);
std::string titreVueIndicesGrille(const TTextesApplication& textes, VueIndicesGrille vue);

} // namespace lvx
