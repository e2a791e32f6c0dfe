[General]
Software_version=3.1.4
CPT_Unit_name=Unit 7
Company executing the test=Veldwerk BV
Capacity of the rig=200

[Project]
Project_name=P
Project_number=J1

[Test Info]
Operator=Jan
Test_number=CPT01
Client=Klant
Saturation_fluid=Glycerine
Location=Dijk
Date=12-05-2020
Start_time=08:30:00
Depth of predrilling or trenching depth=0.5
Depth to the groundwater table=1.5
Ground_level=1.25
Coor_N_S=123456.78N
Coor_E_W=987.6e
Coor_system=Gauss-Krüger: coordinate system
Ref_Level=NAP
Application class=2

[Instrument]
SerialNumber=S123
CalDate=01-01-2020
Distance between tip and centre of friction sleeve=80
Net area ratio=0.8

; zero readings in mV; ch3 is the pore-pressure channel
[Zeroshifts_before_penetration_mV]
ch1=0.5
ch3=1.2

[ChannelList]
Count=3

[Signal1]
Type=1
Area=10
SignalUnitStr=Cone resistance [MPa]

[Signal2]
Type=2
Area=150
SignalUnitStr=Local friction [MPa]

[Signal3]
Type=4
Area=0
SignalUnitStr=Pore pressure u2 [MPa]

[Data]
Format=Time;Length [m];Depth [m];QC;FS;U2;
Samples=2
12;0.01;0.01;5.5;0.05;0.1;
14;0.02;0.03;5.7;0.06;0.11;

[PPDT]
Count=1

[PPDT1]
Length=5.00
Samples=2
Start=12
Interval=10
S1U=0.12
S1qc=4.0
S1T=10
S2U=0.10
S2T=20
