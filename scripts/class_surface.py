#!/usr/bin/env python3
"""Public surface of classes and reaches into other classes' widgets, measured with clang-query.

usage: scripts/class_surface.py BUILD_DIR TU.cpp [TU.cpp ...] --classes A,B,C
e.g.   scripts/class_surface.py build src/mainwindow/setup/*.cpp src/mainwindow/*.cpp \
           --classes SetupPage,SpeakerPanel,BassBoxPanel,SplControlsPanel,AreaGraph
(BUILD_DIR holds compile_commands.json; clang-query from Debian's clang-tools.)
Counts, per class (declarations from the class definition, Q_OBJECT's own members left out):
public member functions (signals counted apart), all member functions, public data members.
Reaches: member expressions in the given TUs naming a data member of a class
of the given set from outside that class's own member functions, where the member is a
pointer to a widget or an array of such pointers.
"""
import re, subprocess, sys, collections

args = sys.argv[1:]
build = args[0]
i = args.index('--classes')
tus = args[1:i]
classes = args[i + 1].split(',')
names = ','.join('"::orpa::%s"' % c for c in classes)

def run(query, tu):
    out = subprocess.run(['clang-query', '-p', build, tu, '-c', 'set output diag', '-c', query],
                         capture_output=True, text=True).stdout
    return re.findall(r'^(/\S+?):(\d+):(\d+): note: "(\w+)" binds here', out, re.M)

def decls(kind, access):
    q = ('match %s(%s unless(isImplicit()), unless(isExpandedFromMacro("Q_OBJECT")), '
         'hasParent(cxxRecordDecl(hasAnyName(%s), isDefinition()).bind("cls"))).bind("m")'
         % (kind, access, names))
    seen = set()
    for tu in tus:
        hits = run(q, tu)
        c = None
        for h in hits:
            if h[3] == 'cls': c = h
            elif h[3] == 'm': seen.add((c[0], c[1], h[0], h[1], h[2]))
    return seen

def cls_name(path, line):
    src = open(path).read().splitlines()[int(line) - 1]
    mm = re.search(r'(class|struct)\s+(\w+)', src)
    return mm.group(2) if mm else '?'

def signal_lines(path):
    lines = open(path).read().splitlines()
    out, on = set(), False
    for n, l in enumerate(lines, 1):
        s = l.strip()
        if re.match(r'(signals|Q_SIGNALS)\s*:', s): on = True; continue
        if re.match(r'(public|private|protected)(\s+slots)?\s*:', s): on = False
        if on: out.add(n)
    return out

pub_f = decls('cxxMethodDecl', 'isPublic(),')
all_f = decls('cxxMethodDecl', '')
pub_d = decls('fieldDecl', 'isPublic(),')
rows = collections.OrderedDict((c, [0, 0, 0, 0]) for c in classes)
sig = {}
for (cp, cl, mp, ml, mc) in pub_f:
    c = cls_name(cp, cl)
    if mp not in sig: sig[mp] = signal_lines(mp)
    if int(ml) in sig[mp]: rows[c][1] += 1
    else: rows[c][0] += 1
for (cp, cl, *_ ) in all_f: rows[cls_name(cp, cl)][2] += 1
for (cp, cl, *_ ) in pub_d: rows[cls_name(cp, cl)][3] += 1
print('%-20s %8s %8s %8s %8s' % ('class', 'pubfn', 'signals', 'allfn', 'pubdata'))
for c, r in rows.items(): print('%-20s %8d %8d %8d %8d' % (c, *r))

# Reaches into widgets: a member expression on a data member (pointer to QWidget-derived, or
# std::array of them) of one of the classes, outside that class's own member functions.
widget = ('anyOf(hasType(pointerType(pointee(hasDeclaration(cxxRecordDecl(isDerivedFrom("QWidget")))))),'
          'hasType(hasUnqualifiedDesugaredType(recordType(hasDeclaration(classTemplateSpecializationDecl('
          'hasName("::std::array"), hasTemplateArgument(0, refersToType(pointerType(pointee(hasDeclaration('
          'cxxRecordDecl(isDerivedFrom("QWidget")))))))))))))')
total = 0
per = collections.Counter()
for c in classes:
    q = ('match memberExpr(member(fieldDecl(hasParent(cxxRecordDecl(hasName("::orpa::%s"))), %s)), '
         'unless(hasAncestor(cxxMethodDecl(ofClass(hasName("::orpa::%s")))))).bind("r")' % (c, widget, c))
    for tu in tus:
        hits = run(q, tu)
        for h in hits:
            if h[3] != 'r': continue
            per[(c, h[0].split('/src/')[-1].split('/tests/')[-1])] += 1
for (c, f), n in sorted(per.items()):
    print('reach %-18s %-45s %4d' % (c, f, n))
    total += n
print('reaches total', total)
