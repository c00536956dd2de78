// Gives the main window its input windows: project, room, fixed and mobile workstations, grids
// and the selection of an item.
#pragma once

namespace lvx {

class TSDIAppForm;

void installeFenetresSaisie(TSDIAppForm& fenetre);

} // namespace lvx
