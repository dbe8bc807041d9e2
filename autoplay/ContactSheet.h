// ContactSheet: many pictures on one PNG, in rows, each with its caption under it (SDL2_image reads
// and writes, SDL2_ttf draws the captions). A picture that cannot be read leaves a grey tile with
// its caption, so the sheet still shows what is missing.
#pragma once

#include <string>
#include <vector>

struct SheetPicture {
    std::string path;
    std::string caption;
};

class ContactSheet {
public:
    static constexpr int kColumns = 4;
    static constexpr int kTileWidth = 320;

    // False (with `error` set) when the sheet cannot be made or written. `fontPath` empty or
    // unreadable: the tiles come without captions.
    [[nodiscard]] static bool write(const std::vector<SheetPicture>& pictures, const std::string& fontPath,
                                    const std::string& outPath, std::string& error);
};
