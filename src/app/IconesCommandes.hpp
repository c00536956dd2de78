// Pictures of the main window drawn in code: one icon per command (the colour of the item kind it
// acts on, a sign for what it does) and the start picture shown while no project is open.
#pragma once

#include "app/CommandesLumivex.hpp"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace lvx {

QIcon iconeCommande(Commande c);
// The welcome picture shown while no project is open (its commands are buttons below it).
QPixmap imageAccueil();

} // namespace lvx
