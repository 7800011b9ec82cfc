// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/picture_file.h"

namespace reelwit::testing {
namespace {

namespace fs = std::filesystem;

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("reelwit_picture_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }

    fs::path dir_;
};

// A one-pixel GIF whose screen claims to be width x height.
std::string TinyGif(int width, int height) {
    std::string gif = "GIF89a";
    for (int v : {width, height}) gif += {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    gif += std::string("\x80\x00\x00", 3);                // a two-colour table follows
    gif += std::string("\x00\x00\x00\xff\xff\xff", 6);    // black, white
    gif += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);  // a 1 x 1 image
    gif += std::string("\x02\x02\x44\x01\x00\x3b", 6);    // its pixel, the end
    return gif;
}

// The headers of a 24-bit BMP of width x height, without its pixels.
std::string BmpHeader(int width, int height) {
    std::string bmp = "BM";
    const auto put = [&bmp](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(54, 4), put(0, 4), put(54, 4);                      // file size, reserved, pixel offset
    put(40, 4), put(static_cast<std::uint32_t>(width), 4), put(static_cast<std::uint32_t>(height), 4);
    put(1, 2), put(24, 2), put(0, 4), put(0, 4);             // planes, depth, no compression
    put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    return bmp;
}

TEST_F(PictureFileTest, AHeaderClaimingAHugePictureIsNotDecoded) {
    // Found by fuzzing: 43 bytes that held the game for seconds.
    EXPECT_TRUE(ReadPictureFile(Write("huge.gif", TinyGif(65346, 255))).isNull());
    EXPECT_TRUE(ReadPictureFile(Write("huge.bmp", BmpHeader(3000, 3000))).isNull());
}

TEST_F(PictureFileTest, ASheetOfAnyRealSizeReads) {
    QImage sheet(512, 128, QImage::Format_RGB32);
    sheet.fill(Qt::red);
    ASSERT_TRUE(sheet.save(QString::fromStdString((dir_ / "SHEET.BMP").string()), "BMP"));
    const QImage read = ReadPictureFile(dir_ / "SHEET.BMP");
    EXPECT_EQ(read.size(), QSize(512, 128));
    EXPECT_FALSE(ReadPictureFile(Write("small.gif", TinyGif(1, 1))).isNull());
}

TEST_F(PictureFileTest, A24BitBmpReadsPixelForPixel) {
    // Widths whose rows are padded to four bytes by one, two and three bytes,
    // and none; every pixel of another colour, so rows and columns cannot mix.
    for (const QSize size : {QSize(5, 3), QSize(6, 4), QSize(7, 2), QSize(4, 5), QSize(1, 1)}) {
        QImage sheet(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) sheet.setPixel(x, y, qRgb(40 * x + y, 200 - 30 * y, 7 * x * y + 1));
        const fs::path file = dir_ / "SHEET.BMP";
        ASSERT_TRUE(sheet.save(QString::fromStdString(file.string()), "BMP"));
        const QImage read = ReadPictureFile(file);
        EXPECT_EQ(read.format(), QImage::Format_RGB32) << size.width();
        EXPECT_EQ(read, sheet) << size.width() << " x " << size.height();
        EXPECT_TRUE(PictureFileReadable(file));
    }
}

TEST_F(PictureFileTest, MissingFoldersAndGarbageGiveNoPicture) {
    EXPECT_TRUE(ReadPictureFile(dir_ / "none.bmp").isNull());
    fs::create_directories(dir_ / "folder.bmp");
    EXPECT_TRUE(ReadPictureFile(dir_ / "folder.bmp").isNull());
    EXPECT_TRUE(ReadPictureFile(Write("garbage.bmp", "BM not a picture")).isNull());
    for (const char* name : {"none.bmp", "folder.bmp", "garbage.bmp"})
        EXPECT_FALSE(PictureFileReadable(dir_ / name)) << name;
    EXPECT_FALSE(PictureFileReadable(Write("huge.bmp", BmpHeader(3000, 3000))));
    EXPECT_TRUE(PictureFileReadable(Write("small.gif", TinyGif(1, 1))));
}

}  // namespace
}  // namespace reelwit::testing
