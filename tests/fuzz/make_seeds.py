#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora from the examples of the reading and
printing rules. Run it again after changing the examples; the files it
writes are committed."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

ANSWER_SPECS = ["c", "s", "hd", "hu", "d", "u", "ld", "lu", "f", "lf", "%.3lf", "%5d", "x=%hu", "%+.2e"]
ANSWER_LINES = [b"", b"\n", b"   \n", b"abc\n", b"12abc\n", b"1e3\n", b" 42\n", b"-7\n", b"3.9\n", b".5\n",
                b"0x1A\n", b"inf\n", b"nan\n", b"65536\n", b"70000\n", b"-5\n", b"40000\n",
                b"99999999999999999999\n", b"1e\n", b"1e+\n", b"1e39\n", b"1e400\n", b"1e-400\n", b"12\r\n",
                b"ab\0cd\n", b"x" * 60 + b"\n", b"last", b"0.1\n2\n", b"1/4\n", b"-1 1/4\n", b"2-3/64in\n",
                b"150,000\n", b"1,234.5\n", b"1,2345\n", b"12.5 E-3\n", b"5 Elephants\n",
                b"1.2mm\n", b"1.2 MM thick\n", b"0.035in\n", b"0.035\"\n", b"1 1/4 in\n", b"3/8 mm\n", b"2'\n",
                b"12.5 E-3 m\n", b"1 ft\n", b"2.5cm\n", b"1.2 millimetres\n", b"1.2 mmx\n", b"1,2\n", b"0,035\n",
                b"1,234\n", b"1,234,5\n", b"1,5e3 mm\n",
                b"1,000,000,000,000,000,019,884,624,838,656\n", b"0." + b"0" * 80 + b"1e81 cm\n"]
DEFAULTS = [0.0, 3.9, -3.9, -1.0, 300.0, 40000.0, 0.1, 0.04, 0.203, 1e39, float("nan"), float("inf"), 2.0**64 + 4096]

PRINT_CASES = [("lf", struct.pack("<d", v)) for v in (0.0, 0.04, 0.203, -0.04, 2.0000000004, 3.14159265358979,
                                                      1234567.891, 1e15, 1e300, 5e-310, float("inf"))]
PRINT_CASES += [(s, struct.pack("<d", v)) for s, v in (("le", 0.0125), ("lE", 0.5), ("lg", 1e20), ("le in", 0.0125),
                                                       ("lf feet", 12.34), ("%.2lf", 0.203), ("8.2lf", 0.203),
                                                       ("lf\n", 0.203), ("\nlf", 0.203), ("%.3Lf", 0.203),
                                                       ("D=%le", 0.0125), ("%-+99.99lf", -1.7976931348623157e308))]
PRINT_CASES += [(s, struct.pack("<f", v)) for s, v in (("f", 0.1), ("f", 123.456), ("e", 12345678.0), ("e", 0.0125))]
PRINT_CASES += [(s, struct.pack("<h", v)) for s, v in (("d", 1234), ("d", -1234), ("hd", 12345), ("d in", 1234),
                                                       ("d\n", 0), ("%d %d", 1), ("%n%d", 1), ("%*d", 1), ("\nd", 1))]
PRINT_CASES += [(s, struct.pack("<i", v)) for s, v in (("ld", -2147483648), ("%8ld", 1234567), ("No.%ld", 1234567),
                                                       ("%ld m.", 1234567), ("lu", -1))]
PRINT_CASES += [(s, struct.pack("<d", v)) for s, v in (("lf feet", float("inf")), ("le", 1e21), ("le", 999999.9999995),
                                                       ("le m", -1e24))]
PRINT_CASES += [(s, struct.pack("<h", v)) for s, v in (("x d", -1), ("%X d", 4095), ("o d", 8), ("%hx hd", -1))]
PRINT_CASES += [(s, struct.pack("<H", 65535)) for s in ("%d u", "%i hu")]
PRINT_CASES += [(s, struct.pack("<i", -1)) for s in ("%lx ld", "%ld lu")]
PRINT_CASES += [("s", b"spring\0"), ("ls", b"abc\0"), ("%.2s", b"abcdef\0"), ("c", b"A"), ("lc", b"B"),
                ("lf cm", b"a"), ("lf sec", b"x\0"), ("x", b""), ("h", b""), ("l", b"abc\0"), ("%%", b""), ("", b"")]

DIALOGUES = [b"", b"\n\n\n", b"0\n0.1\n1\n", b"0\n0.025\n0.25\n", b"0\n0.04\n0\n", b"0\n-0.04\n0.203\n",
             b"1\n\n\n", b"1\n0.1\n1\n", b"2\n\n\n", b"-1\n\n\n", b"bronze\n\n\n", b"0\n0\n0.203\n",
             b"0\n1e308\n1e308\n", b"1\r\n0.1\r\n1\r\n", b"65537\n\n\n", b"1\x00 7\n0.1\x00x\n1\n",
             b"0\n1.2mm\n10mm\n", b"0\no.035\n1,234\n", b"1 bronze\n0,8 mm\n5 mm thick\n", b"0\n",
             b"0\n\x1b]0;x\x07\n\n", b"0\n0.1\n1.4000000000000004\n"]

# Arguments, each ended by a NUL, an empty one, then the answers.
COMMAND_LINES = [[], ["--help"], ["--version"], ["-m"], ["--table"], ["--table", "-m", "--wire-diameter=1"],
                 ["--csv", "--wire-diameter=0.04"], ["--table", "-o", "--wire-diameter", "1e-9"], ["-r"],
                 ["-mr", "--wire-type=bronze", "--mandrel-diameter=4.434mm"], ["--stock"], ["-t"],
                 ["-t", "--trial-diameter=0.828", "--measured-diameter=1.05"], ["-e", "--mean"],
                 ["-ote", "--wire-type=0", "--wire-diameter=1/16", "--outside-diameter=3/8 in"],
                 ["--met", "--exp", "--wire-d=0,8"], ["--m"], ["--table", "-r"], ["--wire-diameter=o.035"],
                 ["--mandrel-diameter=1"], ["--", "-m"], ["-x"], ["--wire-type=\x1b[31m"],
                 ["--table", "--wire-diameter=1e15"], ["-r", "--wire-type=0", "--wire-diameter=0.04", "--mandrel-diameter=0.74"],
                 ["--material=music"], ["--materials"], ["-r", "--material=phos", "--mandrel-diameter=5"],
                 ["-te", "--material=music", "--springback=1.2", "--stock"], ["--csv", "--material=stain", "-m"],
                 ["--material=chrome"], ["--material=music", "--wire-type=0"]]
# Runs whose input ends at a trial's last question, whose note names it.
# A trial whose default, from a huge result, is too long for its note.
ENDED_COMMAND_LINES = [(["-ot"], b"0\n0.1\n1.2\n\n"), (["-t", "--mean", "-m"], b"1\n1\n6\n\n"),
                       (["-t"], b"0\n0.04\n1e12\nx\n\n"), (["--stock"], b"0\n-1e308\n\n"),
                       (["--batch"], b"part,wire diameter (mm),inside diameter\n\"a, \"\"b\"\"\",1,0.25\n0,1\n,x\n"),
                       (["--batch", "--stock", "-m"], b"\xef\xbb\xbfWire Type;Wire Diameter;Outside Diameter\r\n"
                                                      b"bronze;0,8;6,5\r\n1;1e308;-1\r\n\"open;1\n"),
                       (["--batch", "-r", "--material=music"], b"wire diameter\tmandrel diameter [in]\n0.1\t0.8\n"
                                                               b"1/16\t20\n"),
                       # A header that names the rows' wire beside --material: its refusal in 79 columns.
                       (["--batch", "-r", "--material=music"],
                        b"\xef\xbb\xbfWire Type;Wire Diameter;Outside Diameter\r\nb2.2\n08\n1m\t20\n")]
COMMAND_LINE_ANSWERS = [b"", b"\n\n\n\n\n", b"0\n0.1\n1\n\n1.05\n", b"1\n1e308\n-1e308\n"]


# Directives: the conversion's index in "diuoxXceEfFgG", the flags as bits,
# the width and the precision (100 and above: none), the value's 8 bytes.
DIRECTIVES = [(0, 0, 100, 100, struct.pack("<q", 42)), (0, 0b1111, 8, 3, struct.pack("<q", -42)),
              (2, 0b10, 5, 100, struct.pack("<q", -1)), (4, 0b11, 10, 0, struct.pack("<Q", 0)),
              (5, 0b10, 100, 100, struct.pack("<Q", 255)), (6, 1, 3, 100, b"A" + bytes(7)),
              (9, 0, 100, 100, struct.pack("<d", 0.203)), (9, 0b11111, 20, 99, struct.pack("<d", 5e-324)),
              (7, 0, 100, 0, struct.pack("<d", 1e300)), (11, 0b1000, 100, 100, struct.pack("<d", 0.5)),
              (12, 0, 12, 17, struct.pack("<d", 1.7976931348623157e308)),
              (10, 0b10, 100, 100, struct.pack("<d", float("inf"))), (8, 0b100, 7, 2, struct.pack("<d", float("nan"))),
              (11, 0, 100, 0, struct.pack("<d", 9.5)), (9, 0, 100, 0, struct.pack("<d", 2.5)),
              (11, 0b1000, 100, 2, struct.pack("<d", 99.99)), (12, 0b1001, 10, 3, struct.pack("<d", 999.96))]


# The batch's cases: an option byte (1 --stock, 2 --reverse, 4 --material,
# 8 -m, 16 --springback, 32 a materials file before a NUL), a byte of the
# pipe's piece size (0: the whole), then the CSV.
SHOP = (b"key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n"
        b"brass,brass,100,0.1,0.01,0.1,15\nbrass,brass,90,0.1,0.1,0.3,15\n")
BATCHES = [
    (0, 0, b"wire diameter,inside diameter\n0.1,1\n0.04,0.203\n"),
    (0, 1, b"part,wire diameter,inside diameter\nA7,0.05,0.5,x,extra\nA11,\"0.05\"x,0.5\n"),
    (0, 3, b"wire diameter,inside diameter,part\n0.1,1,A-12\0 rev B\n0.04\0,0.2\n"),
    (0, 7, b"wire diameter,inside diameter\n-1,1\n0.1,-1\n-0.04,0.203\n0.04,-0.1\n\"1,234\",5\n"),
    (16, 0, b"wire diameter,inside diameter\n0.1,1\n"),
    (16, 0, b"material,wire diameter,inside diameter\n,0.1,1\nmusic,0.1,1\n"),
    (0, 0, b"wire diameter,inside diameter\r0.1,1\r"),
    (0, 5, b"\xef\xbb\xbfnote,wire diameter (mm),inside diameter (mm)\r\nx,1,10\r\n"),
    (0, 0, b"wire diameter,inside diameter\n0.1,1\n\"0.1,1\n0.1,1\n"),
    (0, 255, b"part,wire diameter,inside diameter\nB-2 5\" spring" + b"x" * 33000 + b",0.1,1\nP1,0.1,1\n"),
    (0, 200, b"wire diameter,inside diameter\n0.1,1" + b",\"a\nb\"" * 70 + b"\n0.1,1\n"),
    (0, 0, b"x" * 40000),
    (1, 9, b"wire diameter;inside diameter\n0,1;1\n0,04;0,203\n"),
    (2, 0, b"wire diameter,mandrel diameter\n0.1,0.828\n"),
    (4 | 8, 2, b"wire diameter,inside diameter\n1,10\n"),
    (32, 4, SHOP + b"\0material,wire diameter,inside diameter\nbrass,0.05,0.5\nmusic,0.1,1\n"),
    (32, 0, b"key;material;A (kpsi);m;wire from (in);wire to (in);E (Mpsi)\nb;b;100;0,1;0,01;0,1;15\n\0"
            b"material;wire diameter;inside diameter\nb;0,05;0,5\n"),
]
# The materials file's cases, each a whole file.
MATERIALS = [
    SHOP,
    b"\xef\xbb\xbfkey,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)\r\nbrass,\"brass, hard\",700,0.05,0.2,1,110\r\n",
    SHOP + b"brass,brass,0x1p8,0.1,0.3,0.5,15\n",
    SHOP + b"Brass,brass,100,0.1,0.01,0.1,15\n",
    b"key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)\nb,b,700,0.05,0.2,1,29\n",
    b"key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\nb,b,1e308,0.1,0.01,0.1,1e-308\n",
    b"key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\nb,b,100\0,0.1,0.01,0.1,15\n",
    b"key;material;A (kpsi);m;wire from (in);wire to (in);E (Mpsi)\nb;b;100;0,1;0,01;0,1;15\n",
    b"key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n" + b"x" * 300 + b"\n",
    b"",
    b"key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi),G (Mpsi),allowable (%)\nb,b,201,0.145,0.01,0.1,29,11.85,45\n",
    b"key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa),G (GPa)\nb,b,1800,0.1,0.2,2,200,79\nb,b,1700,0.1,2,5,200,\n",
]


def write(target, index, content):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "seed-%03d" % index), "wb") as f:
        f.write(content)


def main():
    index = 0
    for spec_index in range(len(ANSWER_SPECS)):
        for line_index, line in enumerate(ANSWER_LINES):
            default = DEFAULTS[(spec_index + line_index) % len(DEFAULTS)]
            write("answers", index, bytes([spec_index]) + struct.pack("<d", default) + line)
            index += 1
    for index, (spec, value) in enumerate(PRINT_CASES):
        write("printer", index, spec.encode() + b"\0" + value)
    for index, dialogue in enumerate(DIALOGUES):
        write("dialogue", index, dialogue)
    for index, arguments in enumerate(COMMAND_LINES):
        answers = COMMAND_LINE_ANSWERS[index % len(COMMAND_LINE_ANSWERS)]
        write("command_line", index, b"".join(a.encode() + b"\0" for a in arguments) + b"\0" + answers)
    for index, (conversion, flags, width, precision, value) in enumerate(DIRECTIVES):
        write("directives", index, bytes([conversion, flags, width, precision]) + value)
    for index, (options, piece, csv) in enumerate(BATCHES):
        write("batch", index, bytes([options, piece]) + csv)
    for index, content in enumerate(MATERIALS):
        write("materials", index, content)
    for index, (arguments, answers) in enumerate(ENDED_COMMAND_LINES, len(COMMAND_LINES)):
        write("command_line", index, b"".join(a.encode() + b"\0" for a in arguments) + b"\0" + answers)


if __name__ == "__main__":
    main()
