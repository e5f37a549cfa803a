#pragma once

#include <vector>

#include "content/ByteWriter.h"

namespace content {

// The maps of one scenario: the directory "mpkh%d.dat" and the map packs "mpk%d_%d.dat" it describes. A map's
// bytes follow the maps before it in its pack.
//
//     MapPackWriter maps;
//     maps.Add(0, 0, firstMap).Add(0, 1, secondMap).Add(1, 7, farMap);
//     pack.Add("mpkh0.dat", maps.BuildDirectory());
//     for (int p = 0; p < maps.PackCount(); ++p) pack.Add("mpk0_" + std::to_string(p) + ".dat", maps.BuildPack(p));
class MapPackWriter {
public:
    // The width in bytes (1, 2 or 4) of the directory's count, map id and size fields; others throw
    // std::invalid_argument.
    explicit MapPackWriter(int countFieldSize = 2, int mapIdFieldSize = 2, int sizeFieldSize = 4);

    MapPackWriter& Add(int pack, int mapId, Bytes bytes);
    int PackCount() const { return static_cast<int>(packs_.size()); }

    Bytes BuildDirectory() const;
    Bytes BuildPack(int pack) const;

private:
    struct Map {
        int id;
        Bytes bytes;
    };

    int countFieldSize_;
    int mapIdFieldSize_;
    int sizeFieldSize_;
    std::vector<std::vector<Map>> packs_;
};

// "btlanm_sp.dat": per sub-pack its animations (cell-animation blobs), as little-endian offset tables.
Bytes BuildSpecialAnimations(const std::vector<std::vector<Bytes>>& subPacks);

}  // namespace content
