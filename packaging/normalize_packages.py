#!/usr/bin/env python3
"""Makes CPack's packages in DIR depend on their contents alone, not on the file system they
were staged on: CPack packs a tarball's and a zip's entries in the order the staging folder
lists them, which differs between file systems (ext4 hashes names with a seed of its own),
and it counts a .deb's Installed-Size from the folders' sizes on disk. Here the entries of
each .tar.gz and .zip are put in name order, every other byte of them kept, and the .deb's
Installed-Size is counted as dpkg-gencontrol does: each file's size in KiB, rounded up, and
1 for every other entry. With COMMENT, each .tar.gz and .zip carries it in its format's
comment field (gzip's FCOMMENT, the zip's archive comment): the commit they were built from.

Usage: normalize_packages.py DIR [COMMENT]   (under packaging/reproducibly.sh, for
SOURCE_DATE_EPOCH)
"""
import gzip
import io
import math
import os
import re
import struct
import sys
import tarfile
import zipfile
import zlib

MTIME = int(os.environ["SOURCE_DATE_EPOCH"])
COMMENT = sys.argv[2].encode("ascii") if len(sys.argv) > 2 else b""


def gzipped(data, comment=b""):
    """data gzipped as Python's gzip module does at level 9, with comment in the header."""
    if comment:
        # Python's gzip module writes no comment: the same header, with FCOMMENT set and the
        # comment after it, then the same raw deflate stream and trailer.
        deflate = zlib.compressobj(9, zlib.DEFLATED, -zlib.MAX_WBITS)
        body = deflate.compress(data) + deflate.flush()
        header = b"\x1f\x8b\x08\x10" + struct.pack("<I", MTIME) + b"\x02\xff" + comment + b"\0"
        return header + body + struct.pack("<II", zlib.crc32(data), len(data) & 0xFFFFFFFF)
    out = io.BytesIO()
    with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=MTIME) as f:
        f.write(data)
    return out.getvalue()


def tar_bytes(members):
    """A tar of (TarInfo, data) pairs, in the order given."""
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for info, data in members:
            tar.addfile(info, io.BytesIO(data) if data is not None else None)
    return out.getvalue()


def read_tar(data):
    with tarfile.open(fileobj=io.BytesIO(data)) as tar:
        return [(m, tar.extractfile(m).read() if m.isfile() else None) for m in tar.getmembers()]


def sort_tarball(path):
    with open(path, "rb") as f:
        members = read_tar(gzip.decompress(f.read()))
    members.sort(key=lambda m: m[0].name.rstrip("/"))
    with open(path, "wb") as f:
        f.write(gzipped(tar_bytes(members), COMMENT))


def sort_zip(path):
    with zipfile.ZipFile(path) as old:
        entries = [(info, old.read(info)) for info in old.infolist()]
    entries.sort(key=lambda e: e[0].filename)
    with zipfile.ZipFile(path, "w") as new:
        new.comment = COMMENT
        for info, data in entries:
            new.writestr(info, data, compress_type=info.compress_type, compresslevel=9)


def ar_members(data):
    assert data.startswith(b"!<arch>\n"), "not an ar archive"
    pos, members = 8, []
    while pos < len(data):
        header = data[pos:pos + 60]
        size = int(header[48:58])
        members.append([header, data[pos + 60:pos + 60 + size]])
        pos += 60 + size + size % 2
    return members


def fix_deb(path):
    with open(path, "rb") as f:
        members = ar_members(f.read())
    names = [header[:16].decode().strip().rstrip("/") for header, _ in members]
    data = members[next(i for i, n in enumerate(names) if n.startswith("data.tar"))][1]
    entries = read_tar(gzip.decompress(data))
    kib = sum(math.ceil(m.size / 1024) if m.isfile() else 1
              for m, _ in entries if m.name not in (".", "./"))
    control = members[names.index("control.tar.gz")]
    files = read_tar(gzip.decompress(control[1]))
    for info, content in files:
        if info.name.lstrip("./") == "control":
            new = re.sub(rb"^Installed-Size: \d+$", b"Installed-Size: %d" % kib, content,
                         flags=re.M)
            files[files.index((info, content))] = (info, new)
            info.size = len(new)
    control[1] = gzipped(tar_bytes(files))
    control[0] = control[0][:48] + b"%-10d" % len(control[1]) + control[0][58:]
    with open(path, "wb") as f:
        f.write(b"!<arch>\n")
        for header, body in members:
            f.write(header + body + (b"\n" if len(body) % 2 else b""))


for name in sorted(os.listdir(sys.argv[1])):
    path = os.path.join(sys.argv[1], name)
    if name.endswith(".tar.gz"):
        sort_tarball(path)
    elif name.endswith(".zip"):
        sort_zip(path)
    elif name.endswith(".deb"):
        fix_deb(path)
