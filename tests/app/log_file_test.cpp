#include "app/log_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace morvane {
namespace {

// A pipe that is full refuses writes as a full disk does, and takes them again once it is read.
TEST(LogFile, CountsTheEntriesThatAFullDiskKeptOutAndSaysSoOnceItHasRoom) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  const int reader = ends[0];
  LogFile file(ends[1], "the pipe");
  const std::string filler(4096, '.');
  while (write(ends[1], filler.data(), filler.size()) > 0) {
  }
  file.Write(LogType::Error, "12/30/26 10:00:00", "first lost");
  file.Write(LogType::Log, "12/30/26 10:00:01", "second lost");

  std::string read(4096, '\0');
  while (::read(reader, read.data(), read.size()) > 0) {
  }
  file.Write(LogType::Error, "12/30/26 10:00:02", "kept");
  const ssize_t length = ::read(reader, read.data(), read.size());
  ASSERT_GT(length, 0);
  read.resize(static_cast<size_t>(length));
  EXPECT_EQ(read,
            "\n 12/30/26 10:00:02 Warning \n Left out 2 entries from 12/30/26 10:00:00 on, which could not be written "
            "here\n \n 12/30/26 10:00:02 Error \n kept\n ");

  file.Write(LogType::Log, "12/30/26 10:00:03", "next");
  read.assign(4096, '\0');
  read.resize(static_cast<size_t>(::read(reader, read.data(), read.size())));
  EXPECT_EQ(read, "\n 12/30/26 10:00:03 Log \n next\n ");
  close(reader);
}

}  // namespace
}  // namespace morvane
