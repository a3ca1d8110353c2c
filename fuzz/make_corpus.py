#!/usr/bin/env python3
"""Writes the seed corpus of every harness: small valid inputs and near misses, made here from scratch.

Run from anywhere: python3 fuzz/make_corpus.py. Files are rewritten; recorded crashes are left alone."""

import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
CR, LF = b"\r", b"\n"
SLOTS = 51


def seeds(harness, **files):
    folder = CORPUS / harness
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (folder / name).write_bytes(content)


def byte(n):
    return bytes([n & 0xFF])


def word(n):
    return struct.pack(">H", n & 0xFFFF)


def short_piece(data):
    return byte(len(data)) + data


# Slot texts with codes, parameters and German letters in both forms.
TEXTS = [
    b"Hallo Welt",
    b"\x17Breit\x00 und schmal",
    b"\x04Einschiessen \x1a3 hell",
    b"Gr\x7c\xdfe aus K\xf6ln [\\]",
    b"\x06" + b"07 Grafik \x1f12:30 \x0324.12.99",
    b"\x1d05 gekoppelt",
]


def text_memory_file(texts):
    slots = list(texts) + [b""] * (SLOTS - len(texts))
    return CR + b"".join(s + CR for s in slots)


def te_ret(texts):
    slots = list(texts) + [b""] * (SLOTS - len(texts))
    return b"".join(s + CR + LF for s in slots)


def text_area(texts):
    area = b"".join(CR + s for s in texts) + CR * (SLOTS - len(texts))
    return area + CR * (6912 - len(area))


def glyph_file(first, stride, records):
    out = bytearray(first)
    for n in range(records):
        record = bytes([n * 7 % 9]) + bytes((n * 37 + r * 91) & 0xFF for r in range(stride - 1))
        out += record
    return bytes(out)


def bcd(n):
    return (n // 10) * 16 + n % 10


def parameter_block():
    block = bytearray(256)
    block[0] = 255
    weekdays = [255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 254]
    for r in range(1, 33):
        at = 1 + 7 * (r - 1)
        passive = 0 if r % 3 else 128
        block[at:at + 7] = bytes([bcd(r) + passive, weekdays[r % len(weekdays)], bcd(r % 12 + 1),
                                  bcd(r % 28 + 1), bcd(r % 24), bcd(r * 7 % 60), bcd(r % 51)])
    block[225] = 3
    block[226] = 80
    return bytes(block)


def timer_file(weekday_bytes, line_end=b"\r\n"):
    lines = [b"Timerfeld", b" 1"]
    for r in range(1, 33):
        lines.append(b"%d;%s;%02d;%02d;%02d;%02d;%02d" % (r % 2, weekday_bytes, r % 12, r % 28, r % 24, r % 60, r % 51))
    return line_end.join(lines) + line_end


def write_exchange(address, data):
    total = sum(data) & 0xFFFFFF
    header = bytes([total >> 16, (total >> 8) & 0xFF, total & 0xFF, 0, len(data) >> 8, len(data) & 0xFF,
                    0, 0, address >> 8, address & 0xFF, 4, 0, 12])
    return header + byte(sum(header))


def emulator_chunk(action, delay_tens_of_micros, data):
    return byte(action) + word(delay_tens_of_micros) + short_piece(data)


def main():
    seeds("text_memory_file_fuzz",
          six_texts=text_memory_file(TEXTS),
          empty_memory=text_memory_file([]),
          no_leading_cr=b"Hallo\rWelt\r",
          only_cr=CR,
          trailing_after_last_slot=text_memory_file(TEXTS) + b"Rest ohne Slot\r\r",
          bare_lines=b"\rA\r\nB\n\rC")

    seeds("te_ret_fuzz",
          six_texts=te_ret(TEXTS),
          empty_memory=te_ret([]),
          too_short=b"Hallo\r\n" * 7,
          bare_cr_endings=b"".join(t + CR for t in TEXTS) * 9,
          display_bytes=te_ret([bytes(range(0x5B, 0x80)), b"\x89\x80"]),
          cut_short=te_ret(TEXTS)[:60])

    seeds("text_area_fuzz",
          six_texts=text_area(TEXTS),
          delivery_state=CR * 6912,
          over_full=CR + b"x" * 6911,
          no_leading_cr=b"A" + text_area(TEXTS)[1:],
          short_area=text_area(TEXTS)[:100])

    image = bytes((i * 13 + (i >> 8)) & 0xFF for i in range(7424))
    seeds("memory_image_fuzz",
          whole_image=word(0) + word(4) + b"abcd" + image,
          graphic_area=word(0x1B00) + word(256) + bytes(range(256)) + image[:1000],
          parameter_block=word(0x1C00) + word(256) + parameter_block(),
          past_the_end=word(7420) + word(8) + b"12345678" + image,
          longer_file=word(10) + word(2) + b"xy" + image + b"appended by a foreign tool",
          empty_file=word(100) + word(3) + b"abc")

    seeds("editor_text_fuzz",
          texts=b"".join(TEXTS),
          every_code=bytes(range(32)),
          high_bytes=bytes(range(0x7B, 0x100)),
          parameters=b"\x1805\x1a3\x0612\x1f12:30\x1212:30:45\x0324.12.99")

    reference = b"\xff" * 4 + glyph_file(0, 8, 32) + glyph_file(0, 8, 13)
    seeds("graphic_set_file_fuzz",
          reference_length=reference,
          set_only=reference[:260],
          short_file=reference[:100],
          three_bytes=b"\xff\xff\xff",
          no_marker=b"\x00" * 4 + reference[4:])

    seeds("timer_file_fuzz",
          windows_1252=timer_file(b"t\xe4gl."),
          utf8_weekday=timer_file("tägl.".encode()),
          weekdays=timer_file(b"Sa./So.", b"\n"),
          workdays=timer_file(b"Mo.-Fr."),
          unknown_weekday=timer_file(b"Montag", b"\r"),
          wrong_first_line=b"timerfeld\r\n 1\r\n1;Mo.;01;01;01;01;01\r\n",
          short_rows=b"Timerfeld\r\n 0\r\n1\r\n0;So.\r\n;;;;\r\n1;Di.;xx;xx;xx;x5;50;extra\r\n",
          magic_only=b"Timerfeld")

    block = parameter_block()
    odd = bytearray(block)
    odd[3:8] = b"\xab\xff\xfe\xf5\xde"
    seeds("parameter_block_fuzz",
          timers=block,
          odd_fields=bytes(odd),
          cleared=bytes(256),
          short_block=block[:40])

    ini = bytearray(80)
    ini[24:28] = b"3   "
    ini[36:40] = b"sp. "
    ini[52:56] = struct.pack("<i", 19000)
    seeds("settings_file_fuzz",
          records=bytes(ini),
          port_twelve=bytes(ini[:24]) + b"12  " + bytes(ini[28:]),
          short_file=bytes(ini[:10]),
          longer_file=bytes(ini) + b"more",
          bad_port=bytes(ini[:24]) + b"17  " + bytes(ini[28:]))

    seeds("port_map_fuzz",
          usual=b"COM1=/dev/ttyS0\nCOM3=/dev/ttyUSB0\r\nCOM16=/dev/ttyACM3\n",
          bad_lines=b"COM17=/dev/x\nCOM=/dev/y\nCOM2=\nCOMx=/dev/z\ncom4=/dev/w\nCOM5/dev/v\n",
          leading_zero=b"COM01=/dev/a\nCOM+2=/dev/b\nCOM 3=/dev/c\n",
          no_final_newline=b"COM7=/dev/pts/3")

    seeds("line_settings_fuzz",
          usual=b"19200,N,8,2",
          even_parity=b"9600,E,7,1",
          bad_parity=b"19200,X,8,2",
          zero_baud=b"0,N,8,2",
          three_fields=b"19200,N,8",
          huge_baud=b"99999999999,N,8,2",
          five_fields=b"19200,N,8,2,")

    reply = b"\x03\x50\x19LX"
    seeds("status_answer_fuzz",
          display_on_com3=short_piece(reply) + word(140) + word(0x0004) + byte(1) + byte(16) + byte(5) + short_piece(reply),
          echo_only=short_piece(b"\xa5") + word(100) + word(0xFFFF) + byte(1) + byte(16) + (byte(2) + short_piece(b"\xa5")) * 16,
          late_answer=short_piece(reply) + word(200) + word(0x0001) + byte(1) + byte(1) + byte(200) + short_piece(reply),
          long_reply=short_piece(b"\x00" * 9 + b"LX") + word(50) + word(0x8001) + byte(0) + byte(17) + byte(1) + short_piece(b"\x07" * 20 + b"LX"))

    ack = byte(4) + byte(5)
    seeds("display_link_fuzz",
          memory_read=byte(1) + ack + byte(3) + byte(10) + byte(7) + byte(0) + byte(0),
          memory_read_wrong_xor=byte(1) + ack + byte(3) + byte(10) + byte(7) + byte(0x55) + byte(0),
          memory_read_short=byte(2) + ack + byte(3) + byte(10) + byte(7) + byte(0) + byte(1) + word(7000),
          memory_write=byte(4) + byte(0) + byte(0x41) + byte(50) + byte(5) + byte(50) + ack + byte(0) + byte(0)
          + byte(2) + byte(1) + byte(0) + byte(0) + byte(1) + byte(1) + short_piece(b"B") + byte(0) + byte(0),
          status_query=byte(3) + byte(4) + byte(40) + byte(1) + byte(2) + short_piece(b"\x00\x50\x19LX"),
          active_text_memory=byte(5) + byte(1) + byte(1) + short_piece(b"\x03\x50\x19LX"),
          date_time=byte(6) + ack + byte(2) + byte(1) + byte(0) + byte(0) + byte(2) + byte(1) + byte(0) + byte(0),
          activate=byte(7) + byte(3) + ack + byte(0) + byte(0) + byte(1) + byte(1) + short_piece(b"\x03"),
          wake_answered_with_memory=bytes([2, 0x8B, 4, 5, 3, 10, 3, 0, 1, 0, 1, 0x57, 0x1A, 0x1B, 10, 0x58]))

    charset = glyph_file(4, 9, 256)
    seeds("glyph_file_fuzz",
          normal_text=byte(0) + byte(12) + byte(1) + byte(8) + short_piece(b"Hallo \x0612 Welt") + charset,
          wide_text=byte(1) + byte(3) + byte(2) + byte(0) + short_piece(b"Breit \xc4\xd6") + charset,
          short_file=byte(0) + byte(0) + byte(0) + byte(30) + short_piece(b"abc\x06") + charset[:20],
          graphic_code_at_end=byte(1) + byte(16) + byte(0) + byte(4) + short_piece(b"\x06\x069") + charset[:400])

    def simulation_seed(slots, answers=b"\x01\x00\x01"):
        body = byte(len(slots))
        for number, text in slots:
            body += byte(number) + short_piece(text)
        return byte(12) + byte(2) + byte(7) + byte(0) + byte(0) + byte(20) + body + answers

    seeds("simulation_fuzz",
          running_text=simulation_seed([(7, b"Hallo")]),
          entry_effects=simulation_seed([(7, b"\x04AB\x08CD\x13EF\x1bGH")]),
          four_effects=simulation_seed([(7, b"\x11ab\x02cd\x07ef\x1cgh")]),
          brightness_blink_pause=simulation_seed([(7, b"\x1a1hell\x01blink\x15pause\x1803schnell")]),
          coupled_slots=simulation_seed([(7, b"eins\x1d08"), (8, b"zwei\x1d07")]),
          clock_fields=simulation_seed([(7, b"\x17\x0324.12.99\x1f12:30\x00\x1212:30:45\x0607")]),
          too_wide=simulation_seed([(7, b"\x1cWWWWWWWWWWWWWWWW")], b"\x00"),
          empty_slot=simulation_seed([(8, b"nicht gespielt")]))

    seeds("fault_text_fuzz",
          short_read=b"short-read,count=7000,skip=1",
          late=b"late,delay-ms=300,persistent",
          silence=b"silence",
          corrupt_echo=b"corrupt-echo,index=3,value=255",
          flood=b"flood,value=85",
          unknown=b"bogus,count=1",
          value_too_big=b"wrong-xor,value=256",
          not_a_number=b"vanish,skip=x")

    config = byte(80) + byte(25) + byte(0) + byte(10) + byte(20) + byte(5)
    wake_then = lambda *pieces: b"".join(emulator_chunk(0, 10, p) for p in pieces)
    wait = emulator_chunk(0, 0xFFFF, b"")
    data = bytes(range(256))
    date_time = bytes([2, 4, 0, 2, 2, 9, 2, 3, 5, 9, 5, 8, 4])
    seeds("display_emulator_fuzz",
          status=config + byte(0) + wake_then(b"\xa5") + wait,
          memory_read=config + byte(0) + wake_then(b"\xaa", b"S") + wait * 2,
          memory_write=config + byte(0) + wake_then(b"\xaa", b"E", write_exchange(0xBB00, data), b"B", data) + wait,
          date_time=config + byte(0) + wake_then(b"\xaa", b"U" + date_time + byte(sum(date_time))) + wait,
          activate_and_reset=config + byte(0) + wake_then(b"\xaa", b"N\x05") + wait + wake_then(b"\xaa", b"R") + wait,
          short_read_fault=config + byte(1) + short_piece(b"short-read,count=100") + wake_then(b"\xaa", b"S") + wait,
          flood_fault=config + byte(1) + short_piece(b"flood,value=85") + wake_then(b"\xa5") + wait * 3,
          other_line=config + byte(0) + emulator_chunk(13, 10, b"\xa5") + wait,
          image_file=config + byte(0) + byte(15) + word(10) + word(300) + bytes(range(256)) * 2 + wait)


if __name__ == "__main__":
    main()
