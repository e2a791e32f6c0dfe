[General]
Software_version=3.2
[Test info]
Start_time=08:30:00
Ground_level=0.5
Coor_N_S=123.4N
Coor_E_W=55.1W
Coor_system=Other, namely:
Own_coor=Local
Ref_Level=TAW
Position of pore pressure filter=u1
[Instrument]
Distance between tip and extra sensor module=45
Net area ratio sleeve=0.9
[Zeroshifts_before_penetration_mV]
ch3=0.1
[ChannelList]
Count=12
[Signal1]
Type=1
Area=15
[Signal2]
Type=3
Area=225
[Signal3]
Type=303
[Signal4]
Type=6
[Signal5]
Type=7
[Signal6]
Type=11001
[Signal7]
Type=11004
[Signal8]
Type=12001
[Signal9]
Type=12002
[Signal10]
Type=12
[Signal11]
Type=13001
[Signal12]
Type=99
SignalUnitStr=MagZ sensor
[Data]
Format=Sample time;Length [m];Depth [m];QC;FS;U1;X;Y;MAGX;MAGX;Ec [S/m];Temp.;Temp.;Gamma;MAGZ;Qt Hydr. [kN];
Samples=3
1;0.01;0.01;5.5;0.05;0.1;1;2;100;110;0.5;12;13;40;7;1;
2;0.02;0.02;5.6;0.06;0.1;1;2;101;111;0.5;12;13;41;7;1;
3;0.03;0.03;5.7;0.07;0.1;1;2;102;112;0.5;12;13;42;7;1;
[PPDT]
Count=2
[PPDT1]
Length=1.5
Samples=2
Start=1
Interval=1
S1U=0.1
S1qc=400
S1T=1
S2U=0.2
S2T=2
